#pragma once
// The host's stored packages (standins/) as the rest of the tree reaches them: their
// registration, the statement helpers, the NF-e generation and the database users.
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "hostdb/standins/StandInsNFe.h"
#include "hostdb/standins/Users.h"
