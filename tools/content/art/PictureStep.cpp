#include "content/art/PictureStep.h"

#include "content/core/Digest.h"
#include "content/picture/Canvas.h"
#include "content/picture/Generator.h"
#include "content/picture/Painter.h"
#include "content/raster/Png.h"

namespace content {

Step pictureStep(Element picture)
{
    static const std::string code = digest({toolDigest("tools/content/raster/"), toolDigest("tools/content/picture/"),
                                            toolDigest("tools/content/markup/Element"),
                                            toolDigest("tools/content/art/PictureStep"), svgRendererVersion()});
    const float dither = picture.number("dither", 1);
    // What a picture is called does not change its pixels, so equal pictures are painted once.
    std::erase_if(picture.attributes,
                  [](const Attribute& attribute) { return isAmong(attribute.name, "name path dither"); });
    std::string key = digest({code, generatorsDigest(picture), toXml(picture), std::to_string(dither)});
    return {std::move(key),
            [dither, source = std::move(picture)] { return encodePng(dithered(paint(source), dither)); }};
}

const std::string& assemblyDigest()
{
    static const std::string code = toolDigest("tools/content/art/");
    return code;
}

} // namespace content
