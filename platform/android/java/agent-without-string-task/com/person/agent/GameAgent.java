package com.person.agent;

import com.gullible.bridgetest.RecordingAgent;

/** An older host that lacks "execStringTask". */
public final class GameAgent {
    private GameAgent() {}

    public static void execTask(String json) {
        RecordingAgent.execTask(json);
    }

    public static boolean execBooleanTask(String json) {
        return RecordingAgent.execBooleanTask(json);
    }
}
