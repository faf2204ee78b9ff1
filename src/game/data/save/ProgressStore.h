#pragma once

// The progress store: coins, shop items, the stages finished in this run, the play counter and the nickname, held in
// one block that `QvtFree` saves. Writers ignore an id that is not listed, and readers then give 0.

/// The layout version of the block.
inline constexpr int kQvtVersion = 131348;

/// Appended to the writable directory.
inline constexpr const char* kQvtFileName = "/qvt.g";

extern "C" {

void QvtSetVerifyFilePath(const char* path);

/// Always 1. Without a file the block stays as it is; a damaged file is emptied and leaves the block zero.
int QvtLoadVerifyFile();

/// Saves the block, which stays usable. When the file cannot be written, the old one stays.
void QvtFree();

void QvtSetVersion(int version);

/// Null while there is none. Valid until the next change or load.
const char* QvtGetNickName();

/// Keeps at most 67 bytes.
void QvtSetNickName(const char* name);

/// The scene and item lists hold 32 entries each and ignore further ones.
void QvtAddScene(int sceneId);
short QvtIsSceneFinished(int sceneId);
void QvtFinishedScene(int sceneId);

/// Clears every finished flag.
void QvtResetScene();

void QvtAddCoin(int amount);

/// Stops at 0.
void QvtSubCoin(int amount);
int QvtGetCoinTotall();

int QvtGetPlayTimes();
void QvtIncreasePlayTimes();

void QvtAddItem(int itemId);
short QvtIsHaveItem(int itemId);
int QvtGetTotallItemsHave(int itemId);

/// Marks the item owned and adds `amount`, which may be negative, to its count. The count has no floor.
void QvtSetHaveItem(int itemId, int amount);
void QvtSetItemPrice(int itemId, int price);

/// 10000 when the price was never set.
int QvtGetItemPrice(int itemId);

/// Always 0: nothing switches the online mode on.
int QvtIsOnlineModeEnable();

/// The setters return 0.
int QvtSetGameGradeMax(int grade);
int QvtSetGradePassed(int grade);
int QvtGetGradePassed();

/// The IEEE 802.3 CRC-32; 0 for a length of 0 or less.
int k73AdeStdCrc32(const char* data, int length);
}
