// Authorised NF-e and NFS-e cancelled from the manager window as a clerk does, against the fake
// document-manager server: the selection checks, the cancellation dialog's panels, checks and
// transfers of shipped labels, and what a cancellation writes or leaves when the server
// refuses it or cannot be reached.
#include <gtest/gtest.h>

#include <functional>

#include "billing/detail/TransferenciaExpedicaoCancelamento.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "host/servidores/ChaveAcesso.h"
#include "hostdb/Demo.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

constexpr const char* kJustificativa = "Cliente desistiu da compra";

class CancelamentoNFeTest : public EdocTest {
 protected:
  CancelamentoNFeTest() {
    manager.SimulaNFe();
    manager.SimulaCancelamento();
    RegistraTransferenciaExpedicaoCancelamento();
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      if (c.Routine().find("CANCELAR_NFE") == std::string::npos) return;
      std::string args;
      for (int i = 0; i < c.Count(); ++i)
        args += (i ? "|" : "") + (c.Arg(i).IsNull() ? std::string("null") : c.Arg(i).AsString());
      chamadas.push_back(args);
    };
  }
  ~CancelamentoNFeTest() override {
    // The shared search dialog reads this test's database: it goes with it.
    if (F_PesquisaGlobal5) {
      F_PesquisaGlobal5->Free();
      F_PesquisaGlobal5 = nullptr;
    }
    db().StoredCode().OnCall = nullptr;
    DefineTransferenciaExpedicao(nullptr);
  }

  struct TNota {
    std::int64_t id = 0, pedido = 0, romaneio = 0, sequencial = 0;
    std::string chave, numero;
  };
  // An authorised invoice on a load of its own; with `leitor` its order's items were shipped
  // by label reading (two labels on the first item).
  TNota Autorizada(bool leitor = false) {
    TNota n;
    n.id = hostdb::CriaNFeDemo(db(), hostdb::TTipoNFeDemo::Simples);
    n.pedido = Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
                      {{"N", n.id}})
                   .AsInteger();
    n.sequencial =
        Scalar("SELECT SEQUENCIAL_NOTA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N",
               {{"N", n.id}})
            .AsInteger();
    n.romaneio = Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                        {{"S", n.sequencial}})
                     .AsInteger();
    n.numero = std::to_string(800000 + n.id);
    std::string nove = n.numero;
    nove = std::string(9 - nove.size(), '0') + nove;
    n.chave = testsupport::ComDigito("43240387412356000110550010" + nove + "1" + "1234567");
    Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', CHAVE_ACESSO = :K,"
         " NUMERO_DOCUMENTO = :NUM, NUMERO_PROTOCOLO = '143240000012345'"
         " WHERE ID_NOTA_FISCAL = :N",
         {{"K", n.chave}, {"NUM", n.numero}, {"N", n.id}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", n.pedido}});
    // The order's items, as the note's.
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE)"
         " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, SEQUENCIAL_PRODUTO, QUANTIDADE"
         "   FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S",
         {{"P", n.pedido}, {"S", n.sequencial}});
    if (leitor) {
      Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = :P",
           {{"P", n.pedido}});
      const std::int64_t item = PrimeiroItem(n.pedido);
      for (int caixa : {1, 2})
        Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
             " SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA, QUANTIDADE, DATA_PRODUCAO)"
             " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO,"
             "        I.SEQUENCIAL_PRODUTO, 20, :C, 1, SYSDATE FROM ZELTA_VEN.ITEM_PEDIDO I"
             "  WHERE I.SEQUENCIAL_ITEM_PEDIDO = :I",
             {{"C", n.id * 10 + caixa}, {"I", item}});
    }
    return n;
  }
  // An approved order on a load, of the same products, nothing shipped yet.
  std::int64_t PedidoDestino() {
    const TNota d = Autorizada();
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", d.pedido}});
    return d.pedido;
  }
  std::int64_t PrimeiroItem(std::int64_t pedido) {
    return Scalar("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}})
        .AsInteger();
  }
  std::int64_t Caixas(std::int64_t pedido) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I"
                  " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                  "   AND I.SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}})
        .AsInteger();
  }
  std::string Coluna(std::int64_t nota, const std::string& coluna) {
    const rtl::Variant v = Scalar(
        "SELECT " + coluna + " FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N", {{"N", nota}});
    return v.IsNull() ? "" : v.AsString();
  }
  // A closed physical reception of the invoice's goods.
  std::int64_t RecepcaoEncerrada(const TNota& n, bool encerrada = true) {
    const std::int64_t id = hostdb::NextVal(db(), "ZELTA_VEN.SQ_RECEPCAO_PRODUTO");
    Exec("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
         " DATA_RECEPCAO, TIPO_RECEPCAO, SEQUENCIAL_NOTA_SAIDA, DATA_ENCERRAMENTO)"
         " VALUES (:I, 1, SYSDATE, 'N', :S, :E)",
         {{"I", id},
          {"S", n.sequencial},
          {"E", encerrada ? rtl::Variant(rtl::Now()) : rtl::Variant()}});
    Exec("INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
         " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
         " SELECT ZELTA_VEN.SQ_ITEM_RECEPCAO_PRODUTO.NEXTVAL, :I, SEQUENCIAL_PRODUTO, 1"
         "   FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :IT",
         {{"I", id}, {"IT", PrimeiroItem(n.pedido)}});
    return id;
  }
  void Parametros(int exige, int automatica) {
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET EXIGE_RECEPCAO_CANCELAMENTO = :E,"
         " REALIZA_RECEPCAO_AUTO = :A WHERE CODIGO_EMPRESA = 1",
         {{"E", exige}, {"A", automatica}});
  }

  // The NF-e tab opened on the invoice; `passo` acts while it is shown.
  void NaAbaNFe(std::int64_t nota, const std::function<void(TF_eDoc&)>& passo) {
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarNFe(static_cast<int>(nota));
  }
  // The load tab on the loads of the invoices, every invoice ticked.
  void NaAbaRomaneio(const std::vector<TNota>& notas, const std::function<void(TF_eDoc&)>& passo) {
    std::vector<std::int64_t> romaneios;
    for (const TNota& n : notas) romaneios.push_back(n.romaneio);
    PoeNaChave(14, romaneios);
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      UserClick(j->b_SelecionarTodos);
      passo(*j);
      Fecha(f);
    });
    j->gerenciarRomaneio();
  }
  // Cancel clicked and confirmed; `noDialogo` fills the cancellation dialog.
  // `depois`: the messages the cancellation shows once the dialog closed.
  void Cancela(TF_eDoc& j, const std::function<void(TF_eDocCancelamento&)>& noDialogo,
               const std::vector<std::string>& depois = {}) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) NFe(s)?");
    dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
      noDialogo(static_cast<TF_eDocCancelamento&>(f));
    });
    for (const std::string& m : depois) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
    UserClick(j.btnCancela);
  }
  static void Justifica(TF_eDocCancelamento& d, const std::string& texto = kJustificativa) {
    vcl::UserReplaceText(d.MemoJustificativaCancelamento, texto);
  }
  static void Confirma(TF_eDocCancelamento& d) {
    Justifica(d);
    UserClick(d.B_OK);
  }
  static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }

  std::vector<std::string> chamadas;  // CANCELAR_NFE's arguments, "|"-joined
};

TEST_F(CancelamentoNFeTest, AnAuthorisedNFeIsCancelledWithTheServersProtocolDateAndXml) {
  const TNota n = Autorizada();
  NaAbaNFe(n.id, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      EXPECT_FALSE(d.pnlMotivo->Visible());  // not a billed load: the justification only
      EXPECT_FALSE(d.pnlGrade->Visible());
      testsupport::Screenshot(d, "edoc_cancelamento_justificativa");
      // 14 characters are refused, 15 accepted.
      Justifica(d, "Erro de pedido");
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "A justificativa deve conter mais de 15 caracteres!");
      UserClick(d.B_OK);
      EXPECT_EQ(d.ModalResult(), mrNone);
      Justifica(d, "Erro no pedido.");
      UserClick(d.B_OK);
    });
    EXPECT_TRUE(j.GroupCancelamento->Visible());
    EXPECT_NE(Log(j).find("Evento registrado e vinculado a NF-e"), std::string::npos) << Log(j);
  });
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(n.id, "NUMERO_PROTOCOLO_CANCELAMENTO"), "135240000098765");
  EXPECT_EQ(Coluna(n.id, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
            "02/03/2024 09:30:00");
  EXPECT_EQ(Coluna(n.id, "XML_CANCELAMENTO").rfind("<procCancNFe versao=\"1.00\">", 0), 0u);
  EXPECT_EQ(Coluna(n.id, "XML_CANCELAMENTO").substr(Coluna(n.id, "XML_CANCELAMENTO").size() - 14),
            "</procCancNFe>");
  EXPECT_EQ(Coluna(n.id, "JUSTIFICATIVA_CANCELAMENTO"), "Erro no pedido.");
  // Recorded once, with the dialog's answers: no reception, no destination.
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].rfind(std::to_string(n.id) + "|0|Erro no pedido.|", 0), 0u) << chamadas[0];
  EXPECT_EQ(chamadas[0].substr(chamadas[0].size() - 12), "|D|null|null") << chamadas[0];
  const auto pedidos = manager.Pedidos("nfe/cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campo("ChaveNota"), n.chave);
  EXPECT_EQ(pedidos[0].Campo("CNPJ"), "87412356000110");
  EXPECT_EQ(pedidos[0].Campo("Grupo"), "VALETAQUARI");
}

TEST_F(CancelamentoNFeTest, AJustificationWithSignsOfTheFormArrivesIntact) {
  const TNota n = Autorizada();
  const std::string texto = "Preço errado & 10% de desconto=indevido";
  NaAbaNFe(n.id, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      Justifica(d, texto);
      UserClick(d.B_OK);
    });
  });
  const auto pedidos = manager.Pedidos("nfe/cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campo("Justificativa"), texto);
  EXPECT_EQ(pedidos[0].Formulario.size(), 4u);  // ChaveNota, Justificativa, CNPJ, Grupo
  EXPECT_EQ(pedidos[0].Formulario[0].first, "ChaveNota");
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "C");
}

TEST_F(CancelamentoNFeTest, ARefusalOrAnUnreachableServerLeavesTheInvoiceUncancelled) {
  struct Caso {
    const char* nome;
    std::function<void(testsupport::FakeManagerEdoc&)> servidor;
    const char* situacao;  // what the invoice is left in
  };
  const Caso casos[] = {
      {"recusa",
       [](testsupport::FakeManagerEdoc& m) {
         m.Responde("nfe/cancela", m.Linha({"OK", "218", "Rejeicao: NF-e ja cancelada"}));
       },
       "A"},
      {"excecao",
       [](testsupport::FakeManagerEdoc& m) {
         m.Responde("nfe/cancela", m.Excecao("EspdManNFeException", "Falha de comunicação"));
       },
       "P"},
      {"inalcancavel",
       [](testsupport::FakeManagerEdoc& m) {
         // The connection drops before the answer comes.
         m.RespondeBruto("nfe/cancela", {200, {}, m.Linha({"OK", "135", "Evento"}), 0, 0});
       },
       "P"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TNota n = Autorizada();
    c.servidor(manager);
    chamadas.clear();
    NaAbaNFe(n.id, [&](TF_eDoc& j) {
      Cancela(j, Confirma,
              c.situacao == std::string("P")
                  ? std::vector<std::string>{"Ocorreu um erro durante o cancelamento da NFe."}
                  : std::vector<std::string>{});
      EXPECT_TRUE(j.btnCancela->Enabled());
      if (c.nome == std::string("excecao")) {
        EXPECT_NE(Log(j).find("Falha de comunicação"), std::string::npos) << Log(j);
      }
    });
    EXPECT_EQ(Coluna(n.id, "SITUACAO"), c.situacao);
    EXPECT_EQ(chamadas.size(), 1u);
    // The database cancellation went back with the request.
    EXPECT_EQ(Coluna(n.id, "JUSTIFICATIVA_CANCELAMENTO"), "");
    EXPECT_EQ(Coluna(n.id, "NUMERO_PROTOCOLO_CANCELAMENTO"), "");
    EXPECT_FALSE(db().InTransaction());
  }
}

TEST_F(CancelamentoNFeTest, TheSelectionIsCheckedBeforeTheDialogOpens) {
  struct Caso {
    const char* nome;
    std::function<void(const TNota&, TF_eDoc&)> prepara;
    std::vector<const char*> mensagens;
  };
  const Caso casos[] = {
      {"em digitação",
       [this](const TNota& n, TF_eDoc&) {
         Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :N",
                {{"N", n.id}});
       },
       {"Não é permitido o cancelamento da(s) nota(s) "}},
      {"ocorrência de devolução",
       [this](const TNota& n, TF_eDoc&) {
         Exec("INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
                " SEQUENCIAL_ITEM_PEDIDO) VALUES (:I, :IT)",
                {{"I", n.id}, {"IT", PrimeiroItem(n.pedido)}});
       },
       {"contem Ocorrencia de Devolução não podendo ser cancelada!",
        "Atenção! Selecione uma nota para prosseguir! "}},
      {"SCAN",
       [this](const TNota& n, TF_eDoc&) {
         Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 3 WHERE ID_NOTA_FISCAL = :N",
                {{"N", n.id}});
       },
       {"altere o modo de emissão para SCAN"}},
      {"apuração SIGSIF",
       [](const TNota&, TF_eDoc& j) {
         j.V_ValidaSigSifApuracaoFechamentoAbate = true;
       },
       {"Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF"}},
      {"guia de recolhimento",
       [](const TNota&, TF_eDoc& j) { j.V_ExistGuiaRecolhimento = true; },
       {"Guia(s) de Recolhimento de ICMS vinculada(s)"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TNota n = Autorizada();
    NaAbaNFe(n.id, [&](TF_eDoc& j) {
      c.prepara(n, j);
      for (const char* m : c.mensagens) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
      UserClick(j.btnCancela);
      j.V_ValidaSigSifApuracaoFechamentoAbate = false;
      j.V_ExistGuiaRecolhimento = false;
    });
    EXPECT_TRUE(manager.Pedidos("nfe/cancela").empty());
    EXPECT_NE(Coluna(n.id, "SITUACAO"), "C");
  }
  // The typing invoice is named by its number.
  const std::string texto = dialogos.Shown()[1].text;
  EXPECT_NE(texto.find("pois somente é permitido o cancelamento de notas fiscais Autorizadas!"),
            std::string::npos)
      << texto;
}

TEST_F(CancelamentoNFeTest, AnInvoiceOnALiveManifestIsRefused) {
  const TNota n = Autorizada();
  Exec("INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO)"
       " VALUES (ZELTA_FIS.SQ_MDFE.NEXTVAL, 1, :R, 'A')",
       {{"R", n.romaneio}});
  NaAbaNFe(n.id, [&](TF_eDoc& j) {
    Cancela(j, Confirma,
            {"Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que "
             "está com a situação \"Autorizado\"!"});
  });
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "A");
  EXPECT_TRUE(manager.Pedidos("nfe/cancela").empty());
  // A cancelled manifest no longer holds it.
  Exec("UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", n.romaneio}});
  NaAbaNFe(n.id, [&](TF_eDoc& j) { Cancela(j, Confirma); });
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "C");
}

TEST_F(CancelamentoNFeTest, AnNFSeIsCancelledWithoutProtocolAndWithTheServersDate) {
  manager.RespondeCom("nfse/modo", [this](const testsupport::TPedidoManager&) {
    return testsupport::FakeManagerEdoc::VencimentoCertificado(host_.Clock() + 400);
  });
  const hostdb::TNotaCriada n = hostdb::CriaNotaServicoDemo(db(), 2, 4321, "Contrato 12/2024");
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', NUMERO_DOCUMENTO = 4321, SERIE = '1',"
       " ESPECIE = 'NFS' WHERE ID_NOTA_FISCAL = :ID",
       {{"ID", n.NotaFiscal}});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&, j](TForm& f) {
    ASSERT_TRUE(j->abaNFSeAtiva());
    Cancela(*j, Confirma);
    EXPECT_NE(Log(*j).find("Cancelamento de NFSe feito com sucesso!"), std::string::npos)
        << Log(*j);
    Fecha(f);
  });
  PoeNaChave(30, {n.NotaFiscal});
  j->gerenciarNFSe(30);
  EXPECT_EQ(Coluna(n.NotaFiscal, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(n.NotaFiscal, "NUMERO_PROTOCOLO_CANCELAMENTO"), "");
  EXPECT_EQ(Coluna(n.NotaFiscal, "TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY')"),
            rtl::FormatDateTime("dd/mm/yyyy", host_.Clock()));
  const auto pedidos = manager.Pedidos("nfse/cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campo("NumRPS"), "4321");
  EXPECT_EQ(pedidos[0].Campo("IDIntegracao"), std::to_string(n.NotaFiscal));
  EXPECT_EQ(pedidos[0].Campo("SerieRPS"), "1");
  EXPECT_EQ(pedidos[0].Campo("CNPJ"), "87412356000110");
  EXPECT_FALSE(pedidos[0].Campo("NomeCidade").empty());
  EXPECT_TRUE(manager.Pedidos("nfe/cancela").empty());
  ASSERT_EQ(chamadas.size(), 1u);
}

TEST_F(CancelamentoNFeTest, AnInvoiceChangedByAnotherClerkMeanwhileIsNotCancelled) {
  const TNota a = Autorizada(), b = Autorizada();
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  auto* j = Janela();
  auto cancela = [&](const TNota& n, const std::vector<std::string>& depois) {
    dialogos.Modal("F_eDoc", [&](TForm& f) {
      Cancela(*j, Confirma, depois);
      Fecha(f);
    });
    j->gerenciarNFe(static_cast<int>(n.id));
  };
  // Changed while this clerk types: the invoice read after the dialog says so.
  cancela(a, {});
  ASSERT_EQ(Coluna(a.id, "SITUACAO"), "C");
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    Cancela(*j,
            [&](TF_eDocCancelamento& d) {
              hostdb::Exec(*outra,
                           "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'P'"
                           " WHERE ID_NOTA_FISCAL = :N",
                           {{"N", b.id}});
              Confirma(d);
            },
            {"Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
             "\"Autorizada\"!"});
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(b.id));
  EXPECT_EQ(Coluna(b.id, "SITUACAO"), "P");
  // Changed between that read and the move to processing: the move's own statement sees it.
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :N", {{"N", b.id}});
  j->Q_cancelamento->AfterOpen = [&](data::TDataSet&) {
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :N",
                 {{"N", b.id}});
  };
  cancela(b, {"foi alterada por outro usuário e não está mais \"Autorizada\"; ela não foi "
              "cancelada."});
  EXPECT_EQ(Coluna(b.id, "SITUACAO"), "G");
  EXPECT_EQ(chamadas.size(), 1u);  // only the first invoice's cancellation
  EXPECT_EQ(manager.Pedidos("nfe/cancela").size(), 1u);
}

TEST_F(CancelamentoNFeTest, PendingWorkOfTheSessionIsNeitherCommittedNorLost) {
  const TNota n = Autorizada();
  NaAbaNFe(n.id, [&](TF_eDoc& j) {
    db().StartTransaction();
    Exec("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 1)");
    Cancela(j, Confirma);
    EXPECT_NE(Log(j).find("Existem alterações ainda não gravadas nesta sessão"), std::string::npos)
        << Log(j);
    EXPECT_TRUE(db().InTransaction());
    db().Rollback();
  });
  EXPECT_EQ(NaChave(77), 0);
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "A");
  EXPECT_TRUE(manager.Pedidos("nfe/cancela").empty());
}

// ------------------------------------------------------------------ the dialog on a load

TEST_F(CancelamentoNFeTest, ThePanelsFollowTheDocumentsWithReaderItemsAndTheCompanysSwitches) {
  struct Caso {
    int documentos;  // with reader items
    int exige, automatica;
    bool motivo, recepcao, recepcaoHabilitada, destino, grade;
  };
  const Caso casos[] = {
      {0, 1, 0, false, false, false, false, false},
      {1, 0, 0, true, true, false, false, false},
      {1, 1, 0, true, true, true, false, false},
      {2, 1, 0, true, false, false, false, true},
      {2, 0, 0, true, false, false, false, false},
      {2, 0, 1, true, false, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.documentos) + " docs, exige " + std::to_string(c.exige) +
                 ", auto " + std::to_string(c.automatica));
    Parametros(c.exige, c.automatica);
    std::vector<TNota> notas;
    for (int i = 0; i < std::max(c.documentos, 1); ++i) notas.push_back(Autorizada(c.documentos > 0));
    NaAbaRomaneio(notas, [&](TF_eDoc& j) {
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar");
      dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        EXPECT_EQ(d.pnlMotivo->Visible(), c.motivo);
        EXPECT_EQ(d.pnlRecepcao->Visible(), c.recepcao);
        EXPECT_EQ(d.edtRecepcaoFisica->Enabled(), c.recepcaoHabilitada);
        EXPECT_EQ(d.btnPesquisaRecepcao->Enabled(), c.recepcaoHabilitada);
        EXPECT_EQ(d.pnlPedidoDestino->Visible(), c.destino || (c.documentos == 1));
        EXPECT_EQ(d.pnlGrade->Visible(), c.grade);
        EXPECT_EQ(d.vVariosDocumentosComLeitor, c.grade);
        if (c.grade && c.exige == 1) testsupport::Screenshot(d, "edoc_cancelamento_grade");
        if (c.documentos == 1 && c.exige == 1)
          testsupport::Screenshot(d, "edoc_cancelamento_recepcao");
        UserClick(d.B_Sair);
      });
      UserClick(j.btnCancela);
    });
    for (const TNota& n : notas) EXPECT_EQ(Coluna(n.id, "SITUACAO"), "A");
  }
}

TEST_F(CancelamentoNFeTest, WithdrawalNeedsAClosedReceptionOfTheInvoice) {
  Parametros(1, 0);
  const TNota n = Autorizada(true);
  const std::int64_t aberta = RecepcaoEncerrada(n, false);
  const std::int64_t fechada = RecepcaoEncerrada(n, true);
  NaAbaRomaneio({n}, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      Justifica(d);
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar "
                      "uma Recepção Física encerrada");
      UserClick(d.B_OK);
      vcl::UserReplaceText(d.edtRecepcaoFisica, std::to_string(aberta));
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                      "Encerrado! Por favor, verifique!");
      vcl::UserKey(d.edtRecepcaoFisica, vcl::VK_TAB);
      EXPECT_TRUE(d.edtRecepcaoFisica->Focused());
      vcl::UserReplaceText(d.edtRecepcaoFisica, std::to_string(fechada));
      vcl::UserKey(d.edtRecepcaoFisica, vcl::VK_TAB);
      EXPECT_FALSE(d.edtRecepcaoFisica->Focused());
      UserClick(d.B_OK);
    });
  });
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "C");
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].substr(chamadas[0].rfind("|D|")),
            "|D|" + std::to_string(fechada) + "|null");
}

TEST_F(CancelamentoNFeTest, SeveralDocumentsTakeTheirReceptionsRowByRowInTheGrid) {
  Parametros(1, 0);
  const TNota a = Autorizada(true), b = Autorizada(true);
  const std::int64_t ra = RecepcaoEncerrada(a), rb = RecepcaoEncerrada(b);
  NaAbaRomaneio({a, b}, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      Justifica(d);
      TDBGrid* g = d.grdDocumentos;
      ASSERT_EQ(g->RowCount(), 2);
      ASSERT_EQ(g->VisibleColumnCount(), 2);  // "Documento" and "Recepção Física"
      EXPECT_EQ(g->VisibleColumn(1)->TitleCaption(), "Recepção Física");
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "é obrigatório informar uma Recepção Física encerrada para Documento Nº " +
                          a.numero + ",");
      UserClick(d.B_OK);
      // A reception of the other invoice is refused on the Enter that ends the typing, naming
      // the document; an accepted one moves to the next row.
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "Documento Nº " + a.numero + ", não será");
      g->UserEditCell(0, 1, std::to_string(rb));
      EXPECT_EQ(g->CurrentRow(), 0);
      g->UserEditCell(0, 1, std::to_string(ra));
      EXPECT_EQ(g->CurrentRow(), 1);
      g->UserEditCell(1, 1, std::to_string(rb));
      UserClick(d.B_OK);
    });
  });
  EXPECT_EQ(Coluna(a.id, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(b.id, "SITUACAO"), "C");
  ASSERT_EQ(chamadas.size(), 2u);
  // Each invoice with the reception of its own row.
  EXPECT_EQ(chamadas[0].substr(chamadas[0].rfind("|D|")), "|D|" + std::to_string(ra) + "|null");
  EXPECT_EQ(chamadas[1].substr(chamadas[1].rfind("|D|")), "|D|" + std::to_string(rb) + "|null");
}

TEST_F(CancelamentoNFeTest, SeveralDocumentsAreBilledAgainRowByRowWithTheRowButton) {
  Parametros(0, 0);
  const TNota a = Autorizada(true), b = Autorizada(true);
  const std::int64_t da = PedidoDestino(), dbb = PedidoDestino();
  NaAbaRomaneio({a, b}, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      Justifica(d);
      EXPECT_FALSE(d.pnlGrade->Visible());  // withdrawal without a required reception
      UserClick(d.rbNovoFaturamento);
      TDBGrid* g = d.grdDocumentos;
      ASSERT_TRUE(d.pnlGrade->Visible());
      ASSERT_EQ(g->VisibleColumnCount(), 4);
      EXPECT_EQ(g->VisibleColumn(1)->TitleCaption(), "Pedido Destino");
      EXPECT_FALSE(d.btnTransferirExpedicao->Visible());
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "é obrigatório informar um Pedido de Destino para Documento Nº " + a.numero);
      UserClick(d.B_OK);
      int linha = 0;
      for (std::int64_t destino : {da, dbb}) {
        g->UserEditCell(linha, 1, std::to_string(destino));
        ++linha;
      }
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "restaram itens da expedição");
      UserClick(d.B_OK);
      for (int r = 0; r < 2; ++r) {
        dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](TForm& t) { t.Close(); });
        dialogos.Expect(DialogKind::MessageDlg, mrOk, "Transferência Concluída");
        g->UserClickCell(r, 3);
      }
      EXPECT_EQ(g->CellText(0, 2), "1");
      testsupport::Screenshot(d, "edoc_cancelamento_grade_novo_faturamento");
      EXPECT_EQ(Caixas(da), 2);
      EXPECT_EQ(Caixas(dbb), 2);
      UserClick(d.B_OK);
    });
  });
  EXPECT_EQ(Coluna(a.id, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(b.id, "SITUACAO"), "C");
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[0].substr(chamadas[0].rfind("|N|")), "|N|null|" + std::to_string(da));
  EXPECT_EQ(chamadas[1].substr(chamadas[1].rfind("|N|")), "|N|null|" + std::to_string(dbb));
}

TEST_F(CancelamentoNFeTest, ADestinationIsCheckedAndNewBillingMovesTheLabelsToIt) {
  Parametros(0, 0);
  const TNota n = Autorizada(true);
  const std::int64_t destino = PedidoDestino();
  const std::int64_t comExpedicao = PedidoDestino();
  const std::int64_t similar = PedidoDestino();
  Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
       " SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE)"
       " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
       "        99, 1 FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
       {{"I", PrimeiroItem(comExpedicao)}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO ="
       " (SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P)",
       {{"P", comExpedicao}});
  // One more item on that order, of a product with a substitute.
  const std::int64_t outro = Scalar("SELECT MAX(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO"
                                    " WHERE SEQUENCIAL_PRODUTO NOT IN (SELECT SEQUENCIAL_PRODUTO"
                                    " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P)",
                                    {{"P", n.pedido}})
                                 .AsInteger();
  Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
       " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 1)",
       {{"P", similar}, {"PR", outro}});
  Exec("INSERT INTO ZELTA_VEN.GRUPO_PRODUTO (SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO)"
       " VALUES (:PR, -1)",
       {{"PR", outro}});
  NaAbaRomaneio({n}, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      Justifica(d);
      // The dialog opens on "Desistência da Venda" and a reason once chosen cannot be taken
      // back: the clerk never has the dialog without a reason.
      EXPECT_TRUE(d.rbDesistenciaVenda->Checked());
      UserClick(d.rbNovoFaturamento);
      EXPECT_FALSE(d.rbDesistenciaVenda->Checked());
      EXPECT_TRUE(d.edtPedidoDestino->Enabled());
      EXPECT_TRUE(d.btnTransferirExpedicao->Visible());
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma "
                      "Pedido de Destino");
      UserClick(d.B_OK);
      struct Recusa {
        std::int64_t pedido;
        const char* mensagem;
      };
      for (const Recusa& r :
           {Recusa{n.pedido, "O Pedido de Destino informado não pode ser o mesmo que o Pedido "
                             "Origem! "},
            Recusa{comExpedicao, "Não é possível cancelar a Nota porque o Pedido informado "
                                 "possui expedição! Por favor, verifique!"},
            Recusa{similar, "O Pedido de Destino informado possui itens de Composição ou "
                            "Similares e será obrigado a fazer a transferência de produtos "
                            "Expedidos manualmente! "}}) {
        SCOPED_TRACE(r.mensagem);
        vcl::UserReplaceText(d.edtPedidoDestino, std::to_string(r.pedido));
        dialogos.Expect(DialogKind::MessageDlg, mrOk, r.mensagem);
        if (r.pedido == n.pedido) {
          // The origin itself passes the order check (it is not shipped elsewhere): only the
          // comparison refuses it, and the last accepted destination stays.
          Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", n.pedido}});
          UserKey(d.edtPedidoDestino, VK_TAB);
          Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", n.pedido}});
          EXPECT_EQ(d.oldPedido, 0);
        } else {
          UserKey(d.edtPedidoDestino, VK_TAB);
          EXPECT_TRUE(d.edtPedidoDestino->Focused());  // the refusal keeps the clerk there
        }
      }
      vcl::UserReplaceText(d.edtPedidoDestino, std::to_string(destino));
      UserKey(d.edtPedidoDestino, VK_TAB);
      // OK before the transfer: the labels are still on the origin.
      dialogos.Expect(DialogKind::MessageDlg, mrOk,
                      "Não é possível prosseguir com o Cancelamento porque restaram itens");
      UserClick(d.B_OK);
      dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](TForm& t) { t.Close(); });
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "Transferência Concluída");
      UserClick(d.btnTransferirExpedicao);
      EXPECT_TRUE(d.chkTransferencia->Checked());
      EXPECT_EQ(Caixas(n.pedido), 0);
      EXPECT_EQ(Caixas(destino), 2);
      testsupport::Screenshot(d, "edoc_cancelamento_novo_faturamento");
      UserClick(d.B_OK);
    });
  });
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "C");
  EXPECT_EQ(Caixas(destino), 2);  // confirming keeps the transfer
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].substr(chamadas[0].rfind("|N|")), "|N|null|" + std::to_string(destino));
}

TEST_F(CancelamentoNFeTest, TheSearchesOfferOnlyWhatTheChecksAccept) {
  Parametros(1, 0);
  const TNota n = Autorizada(true);
  const std::int64_t recepcao = RecepcaoEncerrada(n);
  RecepcaoEncerrada(n, false);  // still open: not offered
  const std::int64_t destino = PedidoDestino();
  // Chooses the row holding `valor` in the first column.
  auto escolhe = [&](std::int64_t valor) {
    dialogos.Modal("F_PesquisaGlobal5", [&, valor](TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(form);
      bool achou = false;
      for (p.Query->First(); !p.Query->Eof() && !achou; )
        if (p.Query->Fields()[0]->AsInteger() == valor)
          achou = true;
        else
          p.Query->Next();
      EXPECT_TRUE(achou) << valor;
      UserClick(p.B_OK);
    });
  };
  NaAbaRomaneio({n}, [&](TF_eDoc& j) {
    Cancela(j, [&](TF_eDocCancelamento& d) {
      escolhe(recepcao);
      UserKey(d.edtRecepcaoFisica, VK_F3);
      EXPECT_EQ(d.edtRecepcaoFisica->Text(), std::to_string(recepcao));
      UserClick(d.rbNovoFaturamento);
      EXPECT_TRUE(d.edtRecepcaoFisica->Text().empty());
      escolhe(destino);
      UserClick(d.btnPesquisaPedidoDestino);
      EXPECT_EQ(d.edtPedidoDestino->Text(), std::to_string(destino));
      EXPECT_EQ(d.oldPedido, destino);
      UserClick(d.B_Sair);
    });
  });
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "A");
}

TEST_F(CancelamentoNFeTest, LeavingTheDialogOrChangingTheReasonGivesTheLabelsBack) {
  Parametros(0, 0);
  const TNota n = Autorizada(true);
  const std::int64_t destino = PedidoDestino();
  auto transfere = [&](TF_eDocCancelamento& d) {
    Justifica(d);
    UserClick(d.rbNovoFaturamento);
    vcl::UserReplaceText(d.edtPedidoDestino, std::to_string(destino));
    UserKey(d.edtPedidoDestino, VK_TAB);
    dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](TForm& t) { t.Close(); });
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Transferência Concluída");
    UserClick(d.btnTransferirExpedicao);
    ASSERT_EQ(Caixas(destino), 2);
  };
  NaAbaRomaneio({n}, [&](TF_eDoc& j) {
    // Back to withdrawal: the labels return to the origin.
    Cancela(j, [&](TF_eDocCancelamento& d) {
      transfere(d);
      UserClick(d.rbDesistenciaVenda);
      EXPECT_EQ(Caixas(destino), 0);
      EXPECT_EQ(Caixas(n.pedido), 2);
      EXPECT_TRUE(d.edtPedidoDestino->Text().empty());
      // Transferred again and left with "Sair".
      UserClick(d.rbNovoFaturamento);
      vcl::UserReplaceText(d.edtPedidoDestino, std::to_string(destino));
      UserKey(d.edtPedidoDestino, VK_TAB);
      dialogos.Modal("F_ExportacaoProdutosExpedidos", [&](TForm& t) { t.Close(); });
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "Transferência Concluída");
      UserClick(d.btnTransferirExpedicao);
      EXPECT_EQ(Caixas(destino), 2);
      UserClick(d.B_Sair);
    });
  });
  EXPECT_EQ(Caixas(destino), 0);
  EXPECT_EQ(Caixas(n.pedido), 2);
  EXPECT_EQ(Coluna(n.id, "SITUACAO"), "A");
  EXPECT_TRUE(chamadas.empty());
}

}  // namespace
