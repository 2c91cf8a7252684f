#include "print/PrintLayout.h"
