// The README's CT-e and NFS-e roads on the demo the host creates: from the host's window menu the
// clerk opens the document manager on the company's freight bills (CT-e tab) or on its service
// invoices (NFS-e tab), sends the documents the demo leaves in typing to the demo's
// document-manager server as the run command starts it, refreshes the service status, prints them
// at the server's printer and previews their PDFs; the money invariants over the whole database
// end each road.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "frame/routines/U_ZELTA_Arquivos.h"
#include "host/servidores/ManagerEdocDemo.h"
#include "tests/road/EstradaFixture.h"
#include "tests/support/MenuHost.h"
#include "tests/support/Roteiros.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::Roteiro;
using vcl::DialogKind;

// One road: its README row, the documents' table and the manager window's tab.
struct TDocumentosEstrada {
  const char* estrada;  // the README row
  const char* rotulo;   // its segment with the documents' numbers
  const char* janela;   // the host menu's window
  const char* legenda;  // its item in "Janelas"
  // The server's routes the road takes: send and consult, the status the clerk refreshes (the
  // certificate's for the NFS-e, which has no service status), print.
  std::vector<std::string> rotas;
  const char* documentos;  // id, situation, key, protocol, XML and age of the company's number
};

class DocumentosEstrada : public Estrada {
 protected:
  DocumentosEstrada() {
    // The demo's server, as the run command starts it.
    testsupport::RoteiroManagerDemo(manager);
    anterior_ = SetLancaPrograma([this](const std::vector<std::string>& argv) {
      abertos.push_back(argv);
      return true;
    });
  }
  ~DocumentosEstrada() override { SetLancaPrograma(anterior_); }

  struct TDocumento {
    std::int64_t id = 0;
    std::string situacao, chave, protocolo, xml;
    int dias = -1;  // since its issue
  };
  // The company's document of that number, as the table holds it.
  TDocumento Documento(const TDocumentosEstrada& c, std::int64_t empresa, std::int64_t numero) {
    data::TQuery q(&db());
    q.SetSQLText(c.documentos);
    q.ParamByName("E")->SetAsInteger(empresa);
    q.ParamByName("N")->SetAsInteger(numero);
    q.Open();
    TDocumento d;
    if (q.IsEmpty()) return d;
    auto texto = [&](const char* campo) {
      data::TField* f = q.FieldByName(campo);
      return f->IsNull() ? std::string() : f->AsString();
    };
    d.id = q.FieldByName("ID")->AsInteger();
    d.situacao = texto("SITUACAO");
    d.chave = texto("CHAVE");
    d.protocolo = texto("PROTOCOLO");
    d.xml = texto("XML");
    d.dias = static_cast<int>(q.FieldByName("DIAS")->AsFloat() + 0.5);
    return d;
  }

  std::vector<std::vector<std::string>> abertos;  // the files the window opened

 private:
  TLancaPrograma anterior_;
};

TEST_F(DocumentosEstrada, TheDayCTeAndNFSeAreSentPrintedAndPreviewedFromTheHostsMenu) {
  const TDocumentosEstrada casos[] = {
      {"CT-e",
       "CT-e",
       "cte",
       "Gerenciador e-Doc - CT-e",
       {"cte/envia", "cte/consulta", "cte/status", "cte/imprime"},
       "SELECT ID_CTE ID, SITUACAO, CHAVE_ACESSO CHAVE, NUMERO_PROTOCOLO PROTOCOLO,"
       " ARQUIVO_CTE XML, TRUNC(SYSDATE) - TRUNC(DATA_EMISSAO) DIAS"
       " FROM ZELTA_FIS.CTE WHERE CODIGO_EMPRESA = :E AND NUMERO_DOCUMENTO = :N"},
      {"NFS-e",
       "NFS-e",
       "nfse",
       "Gerenciador e-Doc - NFS-e",
       {"nfse/envia", "nfse/consulta", "nfse/modo", "nfse/imprime"},
       "SELECT ID_NOTA_FISCAL ID, SITUACAO, CHAVE_ACESSO CHAVE, NUMERO_PROTOCOLO PROTOCOLO,"
       " TO_CHAR(NULL) XML, TRUNC(SYSDATE) - TRUNC(DATA_EMISSAO) DIAS"
       " FROM ZELTA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = :E AND NUMERO_DOCUMENTO = :N"
       " AND ESPECIE = 'NFS'"},
  };
  for (const TDocumentosEstrada& c : casos) {
    SCOPED_TRACE(c.estrada);
    const testsupport::TRoteiro& r = Roteiro(c.estrada);
    const std::int64_t empresa = r.Numero("company");
    const std::vector<std::int64_t> numeros = r.Numeros(c.rotulo);
    ASSERT_FALSE(numeros.empty());
    // The demo leaves each of them in typing, on the road's day.
    for (std::int64_t n : numeros) {
      const TDocumento d = Documento(c, empresa, n);
      ASSERT_NE(d.id, 0) << "número " << n;
      EXPECT_EQ(d.situacao, "D") << n;
      EXPECT_EQ(d.dias, r.DiasAtras()) << n;
    }
    const size_t pedidosAntes = manager.Pedidos().size();
    abertos.clear();
    std::string log;
    dialogos.Modal("F_eDoc", [&](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_eDoc&>(f);
      const bool cte = std::string(c.janela) == "cte";
      EXPECT_TRUE((cte ? j.TabSheetCTe : j.TabSheetNFSe)->TabVisible());
      EXPECT_FALSE(j.TabSheetNFe->TabVisible());
      vcl::TcxGridDBTableView* grade = cte ? j.cxGridDBTCTeAvulso : j.cxGridDBTNFSe;
      EXPECT_EQ(grade->ViewRowCount(), static_cast<int>(numeros.size()));
      testsupport::Screenshot(j, std::string("estrada_") + c.janela);
      // The demo's documents in typing come ticked. The demo's city gives each NFS-e its key:
      // no dialog asks the clerk for it.
      vcl::UserClick(j.btnEnvia);
      if (!cte) {
        for (std::int64_t n : numeros)
          EXPECT_NE(j.RichProgresso->Text().find("NFS-e: " + std::to_string(n) + " : "),
                    std::string::npos)
              << j.RichProgresso->Text();
        // The line the README quotes.
        const std::string le = "the log reads \"";
        const size_t l = r.resultado.find(le);
        ASSERT_NE(l, std::string::npos) << r.resultado;
        const size_t de = l + le.size();
        const std::string linha = r.resultado.substr(de, r.resultado.find('"', de) - de);
        EXPECT_NE(j.RichProgresso->Text().find(linha), std::string::npos)
            << linha << "\n" << j.RichProgresso->Text();
      }
      testsupport::Screenshot(j, std::string("estrada_") + c.janela + "_enviado");
      vcl::UserClick(j.btnAtualizaStatus);
      EXPECT_FALSE(j.lblAmbiente->Caption().empty());
      testsupport::Screenshot(j, std::string("estrada_") + c.janela + "_status");
      vcl::UserClick(j.b_SelecionarTodos);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Documentos impressos na impressora padrão!");
      vcl::UserClick(j.btnImprime);
      vcl::UserClick(j.b_SelecionarTodos);
      vcl::UserClick(j.btnPreview);
      log = j.RichProgresso->Text();
      vcl::UserClick(j.B_Sair);
    });
    testsupport::MenuHost menu(static_cast<int>(empresa));
    menu.Escolhe(c.legenda);
    EXPECT_EQ(dialogos.Pending(), 0);
    dialogos.Clear();
    ASSERT_TRUE(erros.empty()) << erros.front();
    // Each authorised under a protocol of its own, with a valid key.
    std::set<std::string> protocolos;
    for (std::int64_t n : numeros) {
      SCOPED_TRACE(n);
      const TDocumento d = Documento(c, empresa, n);
      EXPECT_EQ(d.situacao, "A") << log;
      EXPECT_FALSE(d.protocolo.empty());
      protocolos.insert(d.protocolo);
      if (std::string(c.janela) == "cte") {
        EXPECT_EQ(d.xml.find("<cteProc"), 0u) << d.xml.substr(0, 80);
        EXPECT_EQ(manager.DocumentoAutorizado(d.chave), d.xml);
      } else {
        // The key the city gave, as the manager answered it, goes with the print.
        ASSERT_EQ(d.chave.size(), 9u) << d.chave;
        EXPECT_EQ(d.chave[4], '-') << d.chave;
        bool impressaComChave = false;
        for (const auto& p : manager.Pedidos("nfse/imprime"))
          impressaComChave =
              impressaComChave ||
              (p.Consulta.find("NumRPS=" + std::to_string(n) + "&") != std::string::npos &&
               p.Consulta.find("ChaveNota=" + d.chave) != std::string::npos);
        EXPECT_TRUE(impressaComChave) << d.chave;
      }
    }
    EXPECT_EQ(protocolos.size(), numeros.size());
    // The server was asked its status, printed each document and gave their PDFs.
    std::set<std::string> caminhos;
    const auto pedidos = manager.Pedidos();
    for (size_t i = pedidosAntes; i < pedidos.size(); ++i) caminhos.insert(pedidos[i].Caminho);
    for (const std::string& rota : c.rotas) EXPECT_TRUE(caminhos.count(rota)) << rota;
    ASSERT_EQ(abertos.size(), 1u);
    ASSERT_GE(abertos[0].size(), 2u);
    rtl::Bytes pdf;
    {
      std::ifstream f(abertos[0][1], std::ios::binary);
      pdf.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const std::string texto = TextoPdf(pdf);
    for (std::int64_t n : numeros) {
      const TDocumento d = Documento(c, empresa, n);
      EXPECT_NE(texto.find(std::string(c.janela) == "cte" ? d.chave : std::to_string(n)),
                std::string::npos)
          << texto;
    }
  }
  estrada::VerificaInvariantesBanco(db());
  Invariantes({});
}

}  // namespace
