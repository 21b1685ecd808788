// Shared by the window tests: an isolated settings folder and a record of every message shown.
#pragma once
