#pragma once

#include <dentaku/calculator.h>
#include <dentaku/conversions.h>
#include <dentaku/decimal_form.h>
#include <dentaku/errors.h>
#include <dentaku/extended.h>
