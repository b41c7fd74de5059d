#pragma once

// The host's advert view, one per process. No screen shows it today.
class AdViewManager {
public:
    static AdViewManager* sharedInstance();

    // Sends message 1 (show) to the host's advert view.
    void show();
    // Sends message 2 (hide) to the host's advert view.
    void hide();

private:
    AdViewManager() = default;
    void send(int message);
};
