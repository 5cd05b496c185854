#pragma once
// The demo company as a carrier: its CT-e on the CT-e tab (or its trips on the trip tab) of the
// manager window, against the fake server's CT-e service.
#include <functional>
#include <string>
#include <vector>

#include "hostdb/Demo.h"
#include "tests/edoc/EdocFixture.h"

class CTeTest : public EdocTest {
 protected:
  CTeTest() {
    manager.SimulaCTe();
    manager.RespondeCom("cte/modo", [this](const testsupport::TPedidoManager& p) {
      if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
        return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
      if (p.Consulta.find("Modo=") == 0) {
        modoServidor = p.Consulta.substr(5);  // the server keeps the mode it took
        return manager.ModoAlterado(modoServidor);
      }
      return testsupport::FakeManagerEdoc::Configuracao(
          {{"ModoOperacao", modoServidor}, {"NumeroAutomatico", "0"}});
    });
    manager.RespondeCom("cte/status", [this](const testsupport::TPedidoManager&) {
      return manager.Status("Homologação", modoServidor);
    });
  }

  void Versao(const std::string& v) {
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = :V WHERE CODIGO_EMPRESA = 1",
         {{"V", v}});
  }
  std::int64_t Cte(hostdb::TCTeDemo c = {}) { return hostdb::CriaCTeDemo(db(), c); }
  std::string Coluna(std::int64_t cte, const std::string& coluna) {
    const rtl::Variant v =
        Scalar("SELECT " + coluna + " FROM ZELTA_FIS.CTE WHERE ID_CTE = :C", {{"C", cte}});
    return v.IsNull() ? std::string() : v.AsString();
  }
  std::string Situacao(std::int64_t cte) { return Coluna(cte, "SITUACAO"); }

  // The CT-e tab opened on these CT-e; `passo` acts while it is shown.
  void NaAbaCTe(const std::vector<std::int64_t>& ctes, const std::function<void(TF_eDoc&)>& passo) {
    PoeNaChave(15, ctes);
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](vcl::TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarCTe();
  }
  // The clerk ticks (or unticks) a CT-e of the tab.
  static void Marca(TF_eDoc& j, std::int64_t cte, int marca = 1) {
    MarcaNaLista(j.cxGridDBTCTeAvulso, *j.Q_Cte, "ID_CTE", cte, marca);
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
  static bool LogTem(TF_eDoc& j, const std::string& parte) {
    return Log(j).find(parte) != std::string::npos;
  }
  static vcl::TColor CorDaLinha(TF_eDoc& j, const std::string& parte) {
    vcl::TStrings* linhas = j.RichProgresso->Lines();
    for (int i = 0; i < linhas->Count(); ++i)
      if (linhas->Get(i).find(parte) != std::string::npos)
        return j.RichProgresso->LineAttributes(i).Color;
    return vcl::clNone;
  }
};
