package com.person.agent;

import com.gullible.bridgetest.RecordingAgent;

/** The host's task methods, as the game calls them. */
public final class GameAgent {
    private GameAgent() {}

    public static void execTask(String json) {
        RecordingAgent.execTask(json);
    }

    public static String execStringTask(String json) {
        return RecordingAgent.execStringTask(json);
    }

    public static boolean execBooleanTask(String json) {
        return RecordingAgent.execBooleanTask(json);
    }
}
