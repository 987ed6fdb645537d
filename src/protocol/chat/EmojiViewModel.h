#pragma once

#include "net/ServerResponse.h"

namespace tessel {

/// One entry of the emoji catalogue.
class EmojiViewModel : public ServerResponse {
public:
    int order = 0;
    int category = 0;
    int subCategory = 0;
    QString bundleName;
    int id = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
