// Embeds the packed assets and makes them readable as ":/assets/...".

#include <QResource>

asm(".pushsection .rodata\n"
    ".balign 16\n"
    "tesselAssetPack:\n"
    ".incbin \"" ASSET_PACK
    "\"\n"
    ".popsection\n");

extern "C" __attribute__((visibility("hidden"))) const unsigned char tesselAssetPack[];

[[maybe_unused]] static const bool isRegistered = QResource::registerResource(tesselAssetPack);
