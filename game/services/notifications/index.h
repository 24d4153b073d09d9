#pragma once

// The reminders while the player is away.
//   NotificationController  shares the local-notification package with the reminder components
//   VelAppNotifications     schedules a reminder when focus is lost and cancels them on return
//   AppNotifications        the reminder texts from notifications.json (app_notifications.h)
//   DefaultChannel          the one channel every reminder goes on (notification_channel.h)
