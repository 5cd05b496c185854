#pragma once
// The kit's text layout of an MDF-e (layout 3.00): the manifest block from the host's view with
// the company's parameters, then the loading places, route, unloading places with their
// documents, seals, road modal, freight-operation codes, drivers, trailers, toll vouchers,
// contracting parties, insurance with endorsements, and the freight payment with its
// components and instalments. Toll vouchers and freight payments are those of the manifest's
// load. Needs no window: what it asks of the window comes in as callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/StringList.h"

// One MDF-e in building and sending.
struct TMDFe {
  std::int32_t id_mdfe = 0;
  rtl::TStringList MDFe;
  std::string chave_acesso;
  std::string descricaoFormaEmissao;
  std::string situacao;
  std::string descricao_situacao;
  std::string retorno_completo;
};

// The date from which a technical note is in force for the manifest's company and model in
// the environment whose name is shown ("Homologação", "Produção"; empty reads as production);
// 01/01/2021 when the manifest does not exist.
rtl::TDateTime dataVigenciaNotaTecnicaMDFe(const std::string& codigo, double versao,
                                           double idMdfe, const std::string& ambiente);
// The note is in force: its date is after 01/01/2021 and not after the server's date.
bool notaTecnicaVigente(const std::string& codigo, double versao, double idMdfe,
                        const std::string& ambiente);
bool notaTecnica2021001Vigente(double idMdfe, const std::string& ambiente);

class TGeradorTX2MDFe {
 public:
  explicit TGeradorTX2MDFe(data::TDatabase& db);
  ~TGeradorTX2MDFe();

  // The environment shown in the window, for the technical notes' dates.
  std::string Ambiente;
  // Whether a technical note is in force for the manifest (code, version, id); by default
  // notaTecnicaVigente with Ambiente.
  std::function<bool(const std::string&, double, double)> NotaTecnicaVigente;

  // Fills mdfe.MDFe, sets mdfe.chave_acesso and keeps the text on the row (gravarTX2MDFe).
  void gerarMDFe(TMDFe& mdfe, std::int64_t lote);
  // The text on the row; a failure to keep it is ignored.
  void gravarTX2MDFe(const TMDFe& mdfe);

 private:
  data::TQuery& Q(const char* nome);
  void Bloco(TMDFe& mdfe, const char* incluir, const char* salvar, data::TQuery& q);
  data::TDatabase& db_;
  struct TConsultas;
  std::unique_ptr<TConsultas> q_;
};
