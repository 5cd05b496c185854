#pragma once
// The taxpayer-registry check of clients for folders below the e-document one (the manifest
// release, the order's save): the e-document folder registers the check and the question when
// the module starts; the history rows the checks write live here, shared by all.
#include <functional>
#include <string>

// Checks the load's clients; blocked ones stop with `bloqueio` + CR + their codes (error),
// clients not consulted pass only when the clerk answers Yes to `pergunta` and an authorised
// user confirms with the password. A refusal aborts silently after its message.
using TExigeConsultaSefaz = std::function<void(double romaneio, const std::string& bloqueio,
                                               const std::string& pergunta)>;

TExigeConsultaSefaz SetExigeConsultaSefazExpedicao(TExigeConsultaSefaz hook);
// False when no module registered it.
bool ConsultaSefazExpedicaoDisponivel();
void ExigeConsultaSefazExpedicao(double romaneio, const std::string& bloqueio,
                                 const std::string& pergunta);

// The registry question for one CNPJ in a state: 0 enabled, 1 not enabled, -1 an answer of
// another status, 9 no usable answer; `resposta` gets the answer's text.
using TConsultaCNPJSefaz = std::function<int(double empresa, const std::string& cnpj,
                                             const std::string& uf, std::string& resposta)>;
TConsultaCNPJSefaz SetConsultaCNPJSefaz(TConsultaCNPJSefaz hook);
// Without a registered question nothing can be asked: 9, no answer.
int ConsultaCNPJSefaz(double empresa, const std::string& cnpj, const std::string& uf,
                      std::string& resposta);

// The reason a clerk gives for enabling an order whose client could not be consulted: true with
// the reason when given; false when cancelled or when no module registered the dialog.
using TMotivoLiberacaoSefaz = std::function<bool(std::string& motivo)>;
TMotivoLiberacaoSefaz SetMotivoLiberacaoSefaz(TMotivoLiberacaoSefaz hook);
bool MotivoLiberacaoSefazDisponivel();
bool MotivoLiberacaoSefaz(std::string& motivo);

// The client's occurrence of a registry query ("Z"): the answer as its file, named after the
// CGC and the workstation's date; no answer, no file.
void GravaOcorrenciaClienteSefaz(const std::string& cgc, const std::string& historico,
                                 const std::string& resposta, double cliente);
// The client blocked for not being enabled at the registry (motive type 7).
void GravaBloqueioClienteSefaz(double cliente);
