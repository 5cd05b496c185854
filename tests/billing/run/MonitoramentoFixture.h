#pragma once
// A billed load of company 1 with its vehicle and driver, the company's monitoring parameters
// and the integration console, and the trip-monitoring window on that load.
#include <string>
#include <vector>

#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "platform/rtl/Scrambler.h"
#include "tests/billing/FaturamentoFixture.h"

namespace {

constexpr const char* kSemApi =
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
    "Parâmetros Comerciais, aba Sistema Monitoramento";
constexpr const char* kSemPgr =
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
    "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento";
constexpr const char* kSemLogin =
    "Atenção, recurso login não parametrizado no Console de Integração";

class Monitoramento : public FaturamentoTest {
 protected:
  Monitoramento() {
    hojeCedo.dias = 0;
    romaneio = Romaneio(hojeCedo);
    pedido = Pedido(romaneio, "F");
    Nota(pedido, "I");
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_VEICULO ="
        " (SELECT MIN(CODIGO_EQUIPAMENTO) FROM ZELTA_FRO.EQUIPAMENTO), CODIGO_MOTORISTA ="
        " (SELECT MIN(CODIGO_FUNCIONARIO) FROM ZELTA_RH.FUNCIONARIO WHERE ID_ENTIDADE IS NOT NULL)"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  void Parametros(const char* layout, const rtl::Variant& api, const rtl::Variant& pgr = {}) {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = :L,"
        " ID_API_CARGA_PATHFIND = :A, ID_API_CARGA_TRAFEGUS = :A, ID_API_RAVEX = :A,"
        " ID_API_APISUL = :A, CODIGO_PGR_PADRAO = :PGR WHERE CODIGO_EMPRESA = 1",
        {{"L", std::string(layout)}, {"A", api}, {"PGR", pgr}});
  }
  void Status(const char* s) {
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"S", s ? rtl::Variant(s) : rtl::Variant()}, {"R", romaneio}});
  }
  // The login resource of API 7, with or without its password.
  void Console(const char* senha) {
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO");
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_API");
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
        " VALUES (7, 'MONITORAMENTO', 'https://monitoramento.invalid', 'frigorifico', :S)",
        {{"S", senha ? rtl::Variant(senha) : rtl::Variant()}});
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
        " NOME_RECURSO, STORED_PROCEDURE) VALUES (70, 7, 'authenticate', '/login')");
  }
  // API 7 at url with its login (the password kept scrambled, as the console keeps it) and
  // the resources (name, path), ids from 70 on; the login
  // resource's pointer at `ponteiro` when given.
  void Api(const std::string& url, const std::vector<std::pair<std::string, std::string>>& recursos,
           const char* token = nullptr, const rtl::Variant& ponteiro = {}) {
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_RECURSO");
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_API");
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, DOMINIO, USUARIO,"
        " SENHA, TOKEN) VALUES (7, 'MONITORAMENTO', :U, ' OP9 ', 'frigorifico', :S, :T)",
        {{"U", url},
         {"S", rtl::StoredSecret("uuid-secreto")},
         {"T", token ? rtl::Variant(token) : rtl::Variant()}});
    int id = 70;
    for (const auto& [nome, caminho] : recursos)
      Exec(
          "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
          " NOME_RECURSO, STORED_PROCEDURE, PONTEIRO_INTEGRACAO) VALUES (:ID, 7, :N, :C, :P)",
          {{"ID", id++},
           {"N", nome},
           {"C", caminho},
           {"P", nome == "Authenticate" ? ponteiro : rtl::Variant()}});
  }
  // The window on its own, as the billing window leaves it before showing it.
  TF_IntegracaoMonitoramentoViagens* Janela() {
    auto* m = vcl::Create<TF_IntegracaoMonitoramentoViagens>(nullptr);
    m->vCodigoEmpresa = 1;
    m->vSequencialRomaneio = static_cast<double>(romaneio);
    m->FormShow(m);
    return m;
  }
  static std::vector<std::string> Log(TF_IntegracaoMonitoramentoViagens& m) {
    std::vector<std::string> linhas;
    for (int i = 0; i < m.memoRetorno->Lines()->Count(); ++i)
      if (!(*m.memoRetorno->Lines())[i].empty()) linhas.push_back((*m.memoRetorno->Lines())[i]);
    return linhas;
  }

  NovoRomaneio hojeCedo;
  std::int64_t romaneio = 0, pedido = 0;
};

}  // namespace
