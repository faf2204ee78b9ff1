#pragma once

/// Requests to `GrivoGameMgr::SendCommand`. They can be combined, and are then carried out in this order.
enum GameCommand : int {
    GAME_COMMAND_GENERATE_MAP = 0x80000, ///< Argument: the scene id.
    GAME_COMMAND_LOAD_SCENE = 0x4,       ///< Argument: the scene id.
    GAME_COMMAND_STATUS_SHAKE = 0x10,    ///< Argument: a strength. Accepted, without effect.
    GAME_COMMAND_STATUS_SHAKE_STOP = 0x20,
    GAME_COMMAND_GATE_NEXT = 0x40,
    GAME_COMMAND_HOME = 0x80,
    GAME_COMMAND_FREEZE_PLAYER = 0x100,
    GAME_COMMAND_UNFREEZE_PLAYER = 0x200,
    GAME_COMMAND_MOVE_PLAYER = 0x400,
    GAME_COMMAND_UNLOAD_SCENE = 0x800, ///< Unloads the manager's own stage, whatever the argument.
    GAME_COMMAND_BOMB = 0x8000,
    GAME_COMMAND_SHIELD = 0x10000,
    GAME_COMMAND_SPEND_COIN = 0x20000, ///< Argument: the amount.
};
