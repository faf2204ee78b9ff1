package org.kestrix.engine;

import java.util.StringJoiner;

/** What the test host's methods were called with, and how they answer. */
public final class CallLog {
    private static final StringBuilder lines = new StringBuilder();
    private static boolean throwing = false;
    private static String answer = null;

    /** Writes one line, "name(first|second)", and then throws if the test asked for that. */
    public static void record(String name, Object... arguments) {
        StringJoiner line = new StringJoiner("|", name + "(", ")\n");
        for (Object argument : arguments)
            line.add(String.valueOf(argument));
        lines.append(line);
        if (throwing)
            throw new IllegalStateException(name);
    }

    /** The lines since the last call, in standard UTF-8: a text damaged on its way in stays damaged. */
    public static byte[] take() {
        byte[] taken = lines.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8);
        lines.setLength(0);
        return taken;
    }

    public static void startThrowing() { throwing = true; }

    /** Sets what the text queries give. */
    public static void setAnswer(String text) { answer = text; }

    public static String answer() { return answer; }
}
