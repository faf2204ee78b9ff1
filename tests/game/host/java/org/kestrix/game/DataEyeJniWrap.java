package org.kestrix.game;

import static org.kestrix.engine.CallLog.record;

public final class DataEyeJniWrap {
    public static void DC_ITEM(String json) { record("DC_ITEM", json); }

    public static void DC_LEVELS(String json) { record("DC_LEVELS", json); }
}
