#include "ColourScheme.h"

ColourScheme DefaultColourScheme()
{
    return {"clBtnFace", "clBtnFace", "clNavy", "clWindowText", "clWindowText", "clWhite"};
}
