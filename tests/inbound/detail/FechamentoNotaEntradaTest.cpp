// "&Fechar Nota" and "&Reabrir Nota" clicked in the detail window of the demo's open notes,
// against the fake tax authority and a fake webhook hub on loopback.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "host/servidores/FakeHttpServer.h"
#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr const char* kProtocoloNFe = "143260000000641";

class FechamentoNotaEntradaTest : public NotasEntradaTest {
 public:
  FechamentoNotaEntradaTest() {
    cnpjEmpresa = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    for (std::int64_t n : {hostdb::kNotaFechaLimpaDemo, hostdb::kNotaFechaAdvertenciaDemo,
                           hostdb::kNotaFechaDivergenciaDemo})
      kit.sefaz.RecebeNFe(ChaveAcesso(n), kProtocoloNFe, cnpjEmpresa);
    // The demo's webhook hub, at this test's own port (parallel tests would collide on the
    // demo's).
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U WHERE ID_INTEGRACAO_API = :A",
         {{"U", hub.BaseUrl() + "/"}, {"A", hostdb::kApiWebhooksDemo}});
    HubResponde(200, "{\"status\":\"OK\",\"message\":\"ok\"}");
    Abre();
  }

  std::string ChaveAcesso(std::int64_t numero) {
    return Texto("SELECT CHAVE_ACESSO_NFE FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
                 {{"N", numero}});
  }
  std::string SituacaoNota(std::int64_t numero) {
    return Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
                 {{"N", numero}});
  }
  std::string SituacaoIntake(std::int64_t numero) {
    return Texto("SELECT SITUACAO_NFE FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C",
                 {{"C", ChaveAcesso(numero)}});
  }
  int Historico(std::int64_t numero) {
    return static_cast<int>(
        Scalar("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C"
               " AND EVENTO = '1'",
               {{"C", ChaveAcesso(numero)}})
            .AsInteger());
  }
  void HubResponde(int status, const std::string& corpo) {
    hub.SetHandler([status, corpo](const testsupport::TRecordedRequest&) {
      return testsupport::TScriptedReply{status, {{"Content-Type", "application/json"}}, corpo};
    });
  }
  // The notices the hub received.
  std::vector<std::string> Avisos() {
    std::vector<std::string> r;
    for (const auto& p : hub.Requests()) r.push_back(p.Body);
    return r;
  }
  // Opens the note, clicks its closing button and leaves; `antes` scripts the dialogs.
  // `mensagem`: part of the one message the click must show.
  // `antes` scripts, inside the detail window, what the click will show.
  void Clica(std::int64_t numero, const std::string& legenda = "&Fechar Nota",
             const std::string& mensagem = "", const std::function<void()>& antes = {}) {
    // Closed notes are listed too, so the clerk can reopen them.
    if (!lista->CkbFechadas->Checked()) vcl::UserClick(lista->CkbFechadas);
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_EQ(d.b_conferir_nota->Caption(), legenda);
      if (!mensagem.empty()) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, mensagem);
      if (antes) antes();
      vcl::UserClick(d.b_conferir_nota);
      situacaoJanela = d.Situacao();
      legendaDepois = d.b_conferir_nota->Caption();
    });
  }

  TKitNativo kit{db()};
  testsupport::FakeHttpServer hub;
  std::string cnpjEmpresa;
  std::string situacaoJanela, legendaDepois;
};

// ------------------------------------------------------------------- the tax authority

struct TCasoSefaz {
  const char* nome;
  // Changes the note or the authority before the click.
  std::function<void(FechamentoNotaEntradaTest&)> prepara;
  const char* mensagem;  // part of the one message shown; "" closes without a message
  const char* situacaoNota;
  const char* situacaoIntake;
  std::size_t consultas, eventos;
  int historico;
};

// The closing confirms each note's status with the tax authority: the install's other value.
class FechamentoSefazTest : public FechamentoNotaEntradaTest,
                            public ::testing::WithParamInterface<TCasoSefaz> {
 public:
  FechamentoSefazTest() { Exec("UPDATE ZELTA.CONFIG_ZELTA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"); }
};

TEST_P(FechamentoSefazTest, TheClosingAsksTheAuthorityOnlyWhatItMust) {
  const TCasoSefaz& c = GetParam();
  const std::int64_t nota = hostdb::kNotaFechaLimpaDemo;
  if (c.prepara) c.prepara(*this);
  Clica(nota, "&Fechar Nota", c.mensagem);
  EXPECT_EQ(SituacaoNota(nota), c.situacaoNota);
  EXPECT_EQ(SituacaoIntake(nota), c.situacaoIntake);
  EXPECT_EQ(kit.sefaz.Pedidos("NFeConsultaProtocolo").size() +
                kit.sefaz.Pedidos("CTeConsulta").size(),
            c.consultas);
  const auto eventos = kit.sefaz.Pedidos("NFeRecepcaoEvento");
  ASSERT_EQ(eventos.size(), c.eventos);
  for (const auto& e : eventos) {
    EXPECT_TRUE(e.Assinada && e.AssinaturaValida) << e.MotivoAssinatura;
    EXPECT_EQ(e.Autorizador, "AN");
    EXPECT_NE(e.Mensagem.find("<tpEvento>210200</tpEvento>"), std::string::npos);
  }
  EXPECT_EQ(Historico(nota), c.historico);
}

const TCasoSefaz kCasosSefaz[] = {
    {"SemChave",
     [](FechamentoNotaEntradaTest& t) {
       t.Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ESPECIE = 'NF' WHERE NOTA_ENTRADA = 64001");
     },
     "", "F", "AUTORIZADA", 0, 0, 0},
    {"ConfirmacaoJaRegistrada",
     [](FechamentoNotaEntradaTest& t) {
       t.Exec(
           "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
           " DATA_EVENTO, EVENTO, USUARIO) VALUES (64001, :C, SYSDATE, '1', 'MSILVA')",
           {{"C", t.ChaveAcesso(64001)}});
     },
     "", "F", "AUTORIZADA", 1, 0, 1},
    {"AutorizadaUmEventoAssinado", nullptr, "", "F", "AUTORIZADA", 1, 1, 1},
    {"Cancelada",
     [](FechamentoNotaEntradaTest& t) { t.kit.sefaz.CancelaNFe(t.ChaveAcesso(64001)); },
     "não pode ser fechada, pois encontra-se com a situação na sefaz de: CANCELADA!", "A",
     "CANCELADA", 1, 0, 0},
    {"Denegada",
     [](FechamentoNotaEntradaTest& t) { t.kit.sefaz.DenegaNFe(t.ChaveAcesso(64001)); },
     "encontra-se com a situação na sefaz de: DENEGADA!", "A", "DENEGADA", 1, 0, 0},
    {"NaoEncontrada",
     [](FechamentoNotaEntradaTest& t) {
       t.Exec(
           "UPDATE ZELTA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = :C WHERE NOTA_ENTRADA = 64001",
           {{"C", testsupport::FakeSefaz::ChaveComDigito(
                      t.ChaveAcesso(64001).substr(0, 35) + "99999999")}});
     },
     "a sefaz não confirmou a sua autorização: 217 - Rejeição: NF-e não consta na base de dados",
     "A", "<null>", 1, 0, 0},
    {"SemConexao",
     [](FechamentoNotaEntradaTest& t) {
       t.kit.sefaz.Responde("NFeConsultaProtocolo", nullptr);
     },
     "não foi possível consultar a sua situação na sefaz", "A", "AUTORIZADA", 1, 0, 0},
    {"EventoRecusado",
     [](FechamentoNotaEntradaTest& t) {
       t.kit.sefaz.RecebeNFe(t.ChaveAcesso(64001), kProtocoloNFe,
                             hostdb::CnpjComDigitos("998877660001"));
     },
     "não pode ser manifestada pelo seguinte motivo: Rejeição: O autor do evento diverge do "
     "destinatário da NF-e!",
     "A", "AUTORIZADA", 1, 1, 0},
    {"CTeConsultadoPeloComponenteCTe",
     [](FechamentoNotaEntradaTest& t) {
       const std::string nfe = t.ChaveAcesso(64001);
       const std::string cte =
           testsupport::FakeSefaz::ChaveComDigito(nfe.substr(0, 20) + "57" + nfe.substr(22, 21));
       t.Exec(
           "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ESPECIE = 'CTE', CHAVE_ACESSO_NFE = :C,"
           " ID_MODELO_DOCUMENTO_EFD = (SELECT MIN(ID_MODELO_DOCUMENTO_EFD)"
           "   FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '57')"
           " WHERE NOTA_ENTRADA = 64001",
           {{"C", cte}});
       t.Exec("UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET CHAVE = :C WHERE ID_MDECONSULTARETORNO = 64001",
              {{"C", cte}});
       t.kit.sefaz.SimulaCTe();
       t.kit.sefaz.AutorizaCTe(cte, "143260000000642");
     },
     "", "F", "AUTORIZADA", 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Casos, FechamentoSefazTest, ::testing::ValuesIn(kCasosSefaz),
                         [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------------- outcomes

TEST_F(FechamentoNotaEntradaTest, WarningsObligatoryDivergencesAndACleanNoteEndWhereTheyShould) {
  std::vector<double> dialogo;
  struct TCaso {
    std::int64_t nota;
    const char* situacao;
    bool mostraDivergencias;
  };
  for (const TCaso& c : {TCaso{hostdb::kNotaFechaAdvertenciaDemo, "V", true},
                         TCaso{hostdb::kNotaFechaDivergenciaDemo, "D", true},
                         TCaso{hostdb::kNotaFechaLimpaDemo, "F", false}}) {
    SCOPED_TRACE(c.nota);
    dialogo.clear();
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      d.AbreConsultaDivergencia = [&](double nota) { dialogo.push_back(nota); };
      vcl::UserClick(d.b_conferir_nota);
      EXPECT_EQ(d.b_baixar->Enabled(), std::string(c.situacao) != "F");
      if (std::string(c.situacao) == "D")
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
    });
    EXPECT_EQ(SituacaoNota(c.nota), c.situacao);

    EXPECT_EQ(dialogo.size(), c.mostraDivergencias ? 1u : 0u);
  }
  // The notice only for the closed note, which has a composite item: operation "I".
  const auto avisos = Avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("\"insert\""), std::string::npos) << avisos[0];
  // The database's divergences: the obligatory one with its two values.
  for (auto [coluna, valor] : {std::pair{"VALOR_A", 12.0}, std::pair{"VALOR_B", 10.0}})
    EXPECT_DOUBLE_EQ(Scalar(std::string("SELECT ") + coluna +
                            " FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA D"
                            " JOIN ZELTA_MAT.NOTA_ENTRADA N"
                            "   ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
                            " WHERE N.NOTA_ENTRADA = 64003 AND D.TIPO = 'O'")
                         .AsFloat(),
                     valor);
}

// An open note's item changed by the clerk ("&Modificar" on the items tab, a value typed, the
// item saved) or deleted ("Marcar Todos", the delete button), then "&Fechar Nota": items whose
// goods no longer add up to the products total typed from the paper block the closing and the
// conference names the two sums, also when no item is left to add up; an IPI typed on the item
// is no goods and closes the note as before.
struct TCasoItemAlterado {
  const char* nome;
  const char* campo;  // "unitario", "ipi" or "excluido"
  const char* valor;
  const char* situacao;
  bool divergeSoma;
  double somaItens;
};

class ItemAlteradoTest : public FechamentoNotaEntradaTest,
                         public ::testing::WithParamInterface<TCasoItemAlterado> {
 public:
  ItemAlteradoTest() {
    // The list opened again, so that its detail window has the item window to open.
    RegistraJanelaItemEntradaNovo();
    lista->Free();
    lista = nullptr;
    Abre();
  }
  ~ItemAlteradoTest() override {
    RegistraJanelaItemEntrada(nullptr);
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
      F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
      F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
    }
  }
};

TEST_P(ItemAlteradoTest, ItemsThatNoLongerAddUpToTheNoteBlockItsClosing) {
  const TCasoItemAlterado& c = GetParam();
  const std::int64_t numero = 45101;  // one item of 1.250,00, no purchase order
  constexpr const char* kSoma = "Soma dos itens diferente do total de produtos da nota";
  std::vector<std::string> ocorrencias;
  vcl::UserClick(lista->btnLocaliza);
  NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.PageControl1->ActivePage(), d.TabSheetItens);
    if (std::string(c.campo) == "excluido") {
      vcl::UserClick(d.b_MarcarTodos);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                      "Deseja excluir todos os registros selecionados?");
      vcl::UserClick(d.b_exclui_item);
      ASSERT_TRUE(d.Q_Item_Entrada->IsEmpty());
    } else {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
        auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        if (std::string(c.campo) == "ipi") {
          j.PageControl4->UserSelectTab(j.TabSheet12);
          Digita(j.DBEdit15, c.valor);
        } else {
          Digita(j.DBEdit3, c.valor);
        }
        vcl::UserClick(j.B_Grava);
        if (j.ModalResult() == vcl::mrNone) {
          ADD_FAILURE() << "the item was not saved";
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                          "Dados alterados. Deseja gravar o registro?");
          vcl::UserClick(j.B_Sair);
        }
      });
      ASSERT_TRUE(d.b_modifica_item->Enabled());
      vcl::UserClick(d.b_modifica_item);
    }
    if (std::string(c.situacao) != "F")
      dialogos.Modal("F_Consulta_Divergencia_Detalhe_Novo", [&](vcl::TForm& f) {
        auto& j = dynamic_cast<TF_Consulta_Divergencia_Detalhe_Novo&>(f);
        for (int l = 0; l < j.view_Conferencia->ViewRowCount(); ++l)
          ocorrencias.push_back(j.view_Conferencia->CellText(l, 1));
        testsupport::Screenshot(j, "DivergenciaSomaItens");
        j.SetModalResult(vcl::mrOk);
      });
    if (std::string(c.situacao) == "D")
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Ainda possue(m) divergência(s)");
    ASSERT_EQ(d.b_conferir_nota->Caption(), "&Fechar Nota");
    vcl::UserClick(d.b_conferir_nota);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(SituacaoNota(numero), c.situacao);
  const bool soma = std::find(ocorrencias.begin(), ocorrencias.end(), kSoma) != ocorrencias.end();
  EXPECT_EQ(soma, c.divergeSoma);
  const std::string sql =
      "SELECT COUNT(*), NVL(MAX(VALOR_A), 0), NVL(MAX(VALOR_B), 0), NVL(MAX(TIPO), '-')"
      "  FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :K AND DESCRICAO = :D";
  data::TQuery q(&db());
  q.SetSQLText(sql);
  q.ParamByName("K")->SetValue(rtl::Variant(Chave(numero)));
  q.ParamByName("D")->SetValue(rtl::Variant(std::string(kSoma)));
  q.Open();
  EXPECT_EQ(q.Fields()[0]->AsInteger(), c.divergeSoma ? 1 : 0);
  if (c.divergeSoma) {
    EXPECT_DOUBLE_EQ(q.Fields()[1]->AsFloat(), c.somaItens);
    EXPECT_DOUBLE_EQ(q.Fields()[2]->AsFloat(), 1250);
    EXPECT_EQ(q.Fields()[3]->AsString(), "O");
  }
}

const TCasoItemAlterado kCasosItemAlterado[] = {
    {"ValorUnitarioDigitado", "unitario", "1300", "D", true, 1300},
    {"IpiDigitado", "ipi", "150", "F", false, 0},
    {"ItensExcluidos", "excluido", "", "D", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Casos, ItemAlteradoTest, ::testing::ValuesIn(kCasosItemAlterado),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FechamentoNotaEntradaTest, ARefusedNoticeLeavesTheNoteAsItWas) {
  HubResponde(200, "{\"status\":\"ERRO\",\"message\":\"fila cheia\"}");
  const std::int64_t chave = Chave(hostdb::kNotaFechaLimpaDemo);
  const std::string observacao = Texto(
      "SELECT NVL(MAX(OBSERVACAO), '-') FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
      {{"K", chave}});
  Clica(hostdb::kNotaFechaLimpaDemo);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].rfind("Erro ao comunicar com o WebHooks ", 0), 0u) << erros[0];
  EXPECT_NE(erros[0].find("fila cheia"), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_EQ(SituacaoNota(hostdb::kNotaFechaLimpaDemo), "A");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                  {{"K", chave}}),
            "0");
  EXPECT_EQ(Texto("SELECT NVL(MAX(OBSERVACAO), '-') FROM ZELTA_FIN.TITULO_PAGAR"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                  {{"K", chave}}),
            observacao);
}

// ------------------------------------------------------------------- reopening

TEST_F(FechamentoNotaEntradaTest, ReopeningIsRefusedByClosedAssessmentsAndItsOwnInventoryRule) {
  const std::int64_t nota = hostdb::kNotaFechaLimpaDemo;
  Clica(nota);
  ASSERT_EQ(SituacaoNota(nota), "F");
  const rtl::Variant entrada = Scalar(
      "SELECT DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N", {{"N", nota}});
  struct TCaso {
    bool icms, pis;
    const char* mensagem;
  };
  for (const TCaso& c :
       {TCaso{true, true, "as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas"},
        TCaso{true, false, "a Apuração ICMS/IPI deste período já está fechada"},
        TCaso{false, true, "a Apuração PIS/COFINS deste período já está fechada"}}) {
    Exec("DELETE FROM ZELTA_FIS.APURACAO_ICMS");
    Exec("DELETE FROM ZELTA_FIS.APURACAO_PIS_COFINS");
    Exec("INSERT INTO ZELTA_FIS.APURACAO_ICMS VALUES (64001, 1, :I, :F, :X)",
         {{"I", entrada.AsDateTime() - 5},
          {"F", entrada.AsDateTime() + 5},
          {"X", c.icms ? entrada : rtl::Variant()}});
    Exec("INSERT INTO ZELTA_FIS.APURACAO_PIS_COFINS VALUES (64001, 1, :I, :F, :X)",
         {{"I", entrada.AsDateTime() - 5},
          {"F", entrada.AsDateTime() + 5},
          {"X", c.pis ? entrada : rtl::Variant()}});
    Clica(nota, "&Reabrir Nota", c.mensagem);
    EXPECT_EQ(SituacaoNota(nota), "F");
  }
  Exec("DELETE FROM ZELTA_FIS.APURACAO_ICMS");
  Exec("DELETE FROM ZELTA_FIS.APURACAO_PIS_COFINS");
  // A finished inventory whose stock base is the entry date's midnight: blocks reopening (<=).
  Exec("INSERT INTO ZELTA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_BASE_INVENTARIO) VALUES (1, 1)");
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N'"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaCompraDemo}});
  Exec("INSERT INTO ZELTA_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, DESCRICAO, SITUACAO,"
       " DATA_BASE_ESTOQUE, DATA_FIM_CONTAGEM) VALUES (64001, :A, 'Inventário mensal', 2, :D, :D)",
       {{"A", hostdb::kAlmoxarifadoEntradaDemo}, {"D", entrada}});
  Exec("INSERT INTO ZELTA_PCP.INVENTARIO_PRODUTO VALUES (64001, 64001, :P)",
       {{"P", hostdb::kMaterialKitFechamentoDemo}});
  Clica(nota, "&Reabrir Nota",
        "Não é possível Reabrir a Nota pois existe o Inventário 64001 finalizado");
  EXPECT_EQ(SituacaoNota(nota), "F");
  // The same inventory does not block closing (<): the warning note closes past it, and its
  // warnings are shown in the divergences dialog.
  std::size_t avisosMostrados = 0;
  Clica(hostdb::kNotaFechaAdvertenciaDemo, "&Fechar Nota", "", [&] {
    dialogos.Modal("F_Consulta_Divergencia_Detalhe_Novo", [&](vcl::TForm& f) {
      avisosMostrados =
          static_cast<std::size_t>(dynamic_cast<TF_Consulta_Divergencia_Detalhe_Novo&>(f)
                                       .Q_Compra->RecordCount());
      f.SetModalResult(vcl::mrOk);
    });
  });
  EXPECT_GT(avisosMostrados, 0u);
  EXPECT_EQ(SituacaoNota(hostdb::kNotaFechaAdvertenciaDemo), "V");
  Exec("DELETE FROM ZELTA_PCP.INVENTARIO_PRODUTO");
  // Without blocks the note reopens: "A" and one notice "D".
  Clica(nota, "&Reabrir Nota");
  EXPECT_EQ(SituacaoNota(nota), "A");
  const auto avisos = Avisos();
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_NE(avisos[1].find("\"delete\""), std::string::npos) << avisos[1];
}

TEST_F(FechamentoNotaEntradaTest, AutomaticAndApiNotesCanBeNeitherClosedNorReopened) {
  struct TCaso {
    const char* ajuste;
    const char* mensagem;
  };
  for (const TCaso& c :
       {TCaso{"ORIGEM = 'A'", "foi gerada automaticamente pelo sistema e não poderá ser reaberta"},
        TCaso{"IMPORTACAO_QUORVEX_API = 1", "foi importado pela API Contábil"}}) {
    Exec(std::string("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ORIGEM = 'M', IMPORTACAO_QUORVEX_API ="
                     " NULL WHERE NOTA_ENTRADA = 64001"));
    Exec(std::string("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ") + c.ajuste +
         " WHERE NOTA_ENTRADA = 64001");
    Clica(hostdb::kNotaFechaLimpaDemo, "&Fechar Nota", c.mensagem);
    EXPECT_EQ(SituacaoNota(hostdb::kNotaFechaLimpaDemo), "A");
  }
  EXPECT_TRUE(Avisos().empty());
}

TEST_F(FechamentoNotaEntradaTest, ReopeningRefusesAutomaticAndApiNotesAndApprovedPayables) {
  const std::int64_t nota = hostdb::kNotaFechaLimpaDemo;
  Clica(nota);
  ASSERT_EQ(SituacaoNota(nota), "F");
  // A closed note that turns out automatic or imported by the accounting API stays closed.
  for (const char* ajuste : {"ORIGEM = 'A'", "IMPORTACAO_QUORVEX_API = 1"}) {
    SCOPED_TRACE(ajuste);
    Exec(std::string("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ") + ajuste + " WHERE NOTA_ENTRADA = :N",
         {{"N", nota}});
    Clica(nota, "&Reabrir Nota",
          std::string(ajuste)[0] == 'O'
              ? "foi gerada automaticamente pelo sistema e não poderá ser reaberta"
              : "foi importado pela API Contábil e não pode ser Reaberto");
    EXPECT_EQ(SituacaoNota(nota), "F");
    Exec(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ORIGEM = 'M', IMPORTACAO_QUORVEX_API = NULL"
        " WHERE NOTA_ENTRADA = :N",
        {{"N", nota}});
  }

  // The note's payable, of a species whose approval level the clerk may or may not hold.
  const rtl::Variant funcionario = Scalar(
      "SELECT MIN(CODIGO_FUNCIONARIO) FROM ZELTA_RH.FUNCIONARIO"
      " WHERE UPPER(USERNAME) = 'MSILVA'");
  ASSERT_FALSE(funcionario.IsNull());
  Exec(
      "INSERT INTO ZELTA_GER.TIPO_ALCADA (ID_TIPO_ALCADA, DESCRICAO)"
      " VALUES (64001, 'TÍTULOS DE FORNECEDORES')");
  Exec(
      "INSERT INTO ZELTA_GER.ALCADA (ID_ALCADA, ID_TIPO_ALCADA, DESCRICAO)"
      " VALUES (64001, 64001, 'GERÊNCIA FINANCEIRA')");
  const std::int64_t especie = hostdb::NextVal(db(), "ZELTA_FIN.SQ_ESPECIE_TITULO");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
      " DESCRICAO, ID_TIPO_ALCADA) VALUES (:K, 'DPA', 'DUPLICATA APROVADA', 64001)",
      {{"K", especie}});
  const std::int64_t titulo = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM,"
      " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO)"
      " SELECT :K, 1, '64001/1', VALOR_TOTAL, CODIGO_FORNECEDOR, DATA_EMISSAO,"
      " DATA_ENTRADA + 30, 'M', SEQUENCIAL_NOTA_ENTRADA, :E FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE NOTA_ENTRADA = :N",
      {{"K", titulo}, {"E", especie}, {"N", nota}});
  const char* kAprovados = "Os títulos a pagar dessa nota já passaram por aprovação financeira!";
  struct TCaso {
    const char* nome;
    int aprovacaoPagamento, aprovaNoFechamento, criador, necessita;
    const char* situacaoTitulo;
    bool alcada, recusa;
  } const casos[] = {
      {"aprovado, sem exigência da espécie", 1, 0, 0, 0, "V", false, true},
      {"aprovação em andamento", 1, 0, 0, 0, "A", false, true},
      {"não aprovado", 1, 0, 0, 0, "N", false, false},
      {"sem conferência de aprovação", 0, 0, 0, 0, "V", false, false},
      {"aprovado no fechamento da nota", 1, 1, 0, 0, "V", false, false},
      {"espécie exige aprovação, sem regra do criador", 1, 0, 0, 1, "V", false, false},
      {"criador sem alçada da espécie", 1, 0, 1, 1, "V", false, true},
      {"criador com alçada da espécie", 1, 0, 1, 1, "V", true, false},
      {"criador, espécie sem exigência", 1, 0, 1, 0, "V", false, false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (SituacaoNota(nota) != "F") {
      Clica(nota);
      ASSERT_EQ(SituacaoNota(nota), "F");
    }
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET APROVACAO_PAGAMENTO = :A", {{"A", c.aprovacaoPagamento}});
    ASSERT_EQ(Exec("UPDATE ZELTA_FIN.PARAMETROS SET APROVA_TITULO_FECHAMENTO_NOTA = :A,"
                   " PERMITE_APROVACAO_CRIADOR = :C WHERE CODIGO_EMPRESA = 1",
                   {{"A", c.aprovaNoFechamento}, {"C", c.criador}}),
              1);
    Exec(
        "UPDATE ZELTA_FIN.ESPECIE_TITULO SET NECESSITA_APROVACAO = :N"
        " WHERE SEQUENCIAL_ESPECIE_TITULO = :E",
        {{"N", c.necessita}, {"E", especie}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = :S"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"S", std::string(c.situacaoTitulo)}, {"T", titulo}});
    Exec("DELETE FROM ZELTA_GER.ALCADA_HIERARQUIA");
    if (c.alcada)
      Exec(
          "INSERT INTO ZELTA_GER.ALCADA_HIERARQUIA (ID_ALCADA_HIERARQUIA, ID_ALCADA,"
          " CODIGO_FUNCIONARIO, TIPO) VALUES (64001, 64001, :F, 'A')",
          {{"F", funcionario}});
    Clica(nota, "&Reabrir Nota", c.recusa ? kAprovados : "");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(SituacaoNota(nota), c.recusa ? "F" : "A");
  }
}

}  // namespace

namespace {

// ------------------------------------------------------------------- two workstations

TEST_F(FechamentoNotaEntradaTest, ANoteAnotherClerkClosedMeanwhileIsRefusedWithoutASecondNotice) {
  const std::int64_t nota = hostdb::kNotaFechaLimpaDemo;
  // The other workstation closes the note first, through the window, with its notice.
  Clica(nota);
  ASSERT_EQ(SituacaoNota(nota), "F");
  ASSERT_EQ(Avisos().size(), 1u);
  Clica(nota, "&Reabrir Nota");
  ASSERT_EQ(SituacaoNota(nota), "A");
  ASSERT_EQ(Avisos().size(), 2u);
  // This clerk opened the note while it was open; the other one closes it on its own
  // connection before this one clicks.
  std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
  vcl::UserClick(lista->btnLocaliza);
  NoDetalhe(nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.Situacao(), "A");
    outra->StartTransaction();
    hostdb::Exec(*outra,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'"
                 " WHERE NOTA_ENTRADA = :N AND SITUACAO = 'A'",
                 {{"N", nota}});
    outra->Commit();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "foi alterada por outro usuário");
    vcl::UserClick(d.b_conferir_nota);
  });
  EXPECT_EQ(SituacaoNota(nota), "F");
  EXPECT_EQ(Avisos().size(), 2u);  // no notice of this clerk's refused closing
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C",
                  {{"C", ChaveAcesso(nota)}}),
            "0");
}

// ------------------------------------------------------------------- return bulletins

struct TCasoQuebraPeso {
  const char* nome;
  double pesoRecebido;  // of the note's 8 kits
  bool importacao;      // the XML import is closing the note
  bool recusa;          // the clerk is told to look at the reception's difference
  const char* situacao;
};

class QuebraPesoTest : public FechamentoNotaEntradaTest,
                       public ::testing::WithParamInterface<TCasoQuebraPeso> {};

TEST_P(QuebraPesoTest, AWeightLostOnAReturnBulletinStopsTheClerkButNotTheImport) {
  const TCasoQuebraPeso& c = GetParam();
  const std::int64_t numero = hostdb::kNotaFechaAdvertenciaDemo;
  const std::int64_t nota = Chave(numero);
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaCompraDemo}});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LIMITE_QUEBRA_PESO = 2 WHERE CODIGO_EMPRESA = 1");
  Exec("INSERT INTO ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO,"
       " QUEBRA_PESO) VALUES (65081, 'QUEBRA DE PESO NO TRANSPORTE', 1)");
  // A bulletin returned without physical reception, linked to the note.
  Exec("INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
       " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO, DATA, CODIGO_CLIENTE, GERA_RECEPCAO_FISICA,"
       " NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MOTIVO_DEVOLUCAO_VENDA)"
       " VALUES (65081, 65081, 1, 'N', :D, :C, 0, 1, :N, 65081)",
       {{"D", Hoje() - 3}, {"C", hostdb::kClienteEntradaDemo}, {"N", nota}});
  Exec("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA,"
       " DATA_RECEPCAO, NUMERO_NOTA_ENTRADA, SERIE) VALUES (65081, 1, :D, :N, '1')",
       {{"D", Hoje() - 1}, {"N", numero}});
  Exec("INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_MATERIAL (ID_ITEM_RECEPCAO_MATERIAL,"
       " ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE, PESO) VALUES (65081, 65081, :M, 8, :P)",
       {{"M", hostdb::kMaterialKitFechamentoDemo}, {"P", c.pesoRecebido}});
  bool encontrou = false;
  vcl::UserClick(lista->btnLocaliza);
  NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GroupBox6->Visible());
    if (d.GRB_RegraFinanceira->Visible()) d.cxDB_RegraFinanceira->UserSelect(0);
    if (c.importacao) {
      ImportandoXML = true;
      d.SequenceNotaEntradaImportacao = static_cast<double>(nota);
    }
    if (c.recusa)
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Existe divergência, por favor verificar na aba conferência, detalhes da "
                      "recepção física (Diferença)!");
    else if (!c.importacao)
      dialogos.Modal("F_Consulta_Divergencia_Detalhe_Novo",
                     [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
    vcl::UserClick(d.b_conferir_nota);
    encontrou = d.encontrouDivergencia;
    ImportandoXML = false;
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(SituacaoNota(numero), c.situacao);
  EXPECT_EQ(encontrou, c.importacao);
}

const TCasoQuebraPeso kCasosQuebraPeso[] = {
    {"DiferencaRecusada", 3, false, true, "A"},
    {"SemDiferenca", 7.5, false, false, "V"},
    {"ImportacaoRegistraESegue", 3, true, false, "V"},
};

INSTANTIATE_TEST_SUITE_P(Casos, QuebraPesoTest, ::testing::ValuesIn(kCasosQuebraPeso),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
