#pragma once
// Putting an order of a client with overdue debts on a load: the clerk confirms, and someone
// allowed to release defaulting clients logs in (TF_Login_Confirmacao). Each caller finds the
// debts in its own way and words the question; the confirmation is the same everywhere.
#include <optional>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

// The oldest due date among the client's overdue receivable titles (kinds CO and CA, not
// settled, of the company as local company) and its returned post-dated cheques at the company;
// nothing when the company does not check (VALIDA_CLIENTE_DEV_ROMANEIO other than 1).
std::optional<rtl::TDateTime> VencimentoMaisAntigoCliente(const rtl::Variant& empresa,
                                                          const rtl::Variant& cliente);

// Without a question (no debt) the order goes on as the session user's, now. Otherwise asks
// `pergunta` (Yes/No) and, on Yes, for a login: true with that user and the server's time when
// the user has the right; false on No, a cancelled login, or a user without the right (told
// so). The dialog is freed in every case; an error inside it propagates.
bool LiberaClienteInadimplente(const std::optional<std::string>& pergunta, std::string& usuario,
                               rtl::TDateTime& data);
