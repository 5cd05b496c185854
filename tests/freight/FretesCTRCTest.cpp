// The freight-bill list: what it lists, the buttons for the current bill, the validation of a
// save with the page and field it brings forward, the numbering of a new bill, and the actions
// on selected bills (delete, cancel, return to pending, release for alteration).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "platform/vcl/Simulate.h"
#include "tests/freight/FretesFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::ScriptedDialogs;

TEST_F(FretesTest, TheButtonsFollowTheBillAndTheCompanysCTe) {
  struct Caso {
    const char* situacao;
    int liberado;
    const char* cte;
    int utiliza;
    int ambiente;
    // expected
    bool exclui;
    const char* legenda;
    bool liberar;
    bool libera;
    bool cancela;
  };
  const Caso casos[] = {
      // without CT-e
      {"P", 0, "D", 0, 0, true, "Libera&r p/ Emissão", true, false, false},
      {"I", 0, "D", 0, 0, false, "Libera&r p/ Emissão", true, true, true},
      {"C", 0, "D", 0, 0, false, "Libera&r p/ Emissão", true, true, false},
      {"P", 1, "D", 0, 0, true, "Libera&r p/ Alteração", true, false, false},
      {"P", 1, "A", 0, 0, true, "Libera&r p/ Alteração", false, false, false},
      // CT-e in test: the rules without CT-e, release for alteration always offered
      {"I", 1, "A", 1, 2, false, "Libera&r p/ Alteração", true, true, true},
      {"P", 0, "D", 1, 2, true, "Libera&r p/ Emissão", true, false, false},
      // CT-e in production: no cancel, no return to pending
      {"I", 1, "A", 1, 1, false, "Libera&r p/ Alteração", true, false, false},
      {"C", 1, "D", 1, 1, false, "Libera&r p/ Alteração", true, false, false},
  };
  long long anterior = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.liberado) + " " + c.cte + " " +
                 std::to_string(c.utiliza) + " " + std::to_string(c.ambiente));
    if (anterior)
      Exec("DELETE FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", anterior}});
    // Paper bills on company 1, CT-e on the demo's branch that issues them; its production
    // environment is the case.
    Empresa(c.utiliza == 1 ? kEmpresaCTe : 1);
    if (c.utiliza == 1) Numeracao(rtl::Variant(c.ambiente), 1);
    anterior = Frete({.numero = 10, .situacao = c.situacao, .liberado = c.liberado, .cte = c.cte});
    AbreLista();
    // The buttons follow the bill under the cursor: the clerk clicks its line.
    ClicaFrete(anterior);
    if (c.utiliza == 1 && c.ambiente == 2) testsupport::Screenshot(*lista, "fretes_ctrc_lista");
    EXPECT_EQ(lista->B_Exclui->Enabled(), c.exclui);
    EXPECT_EQ(lista->b_liberar_emissao->Caption(), c.legenda);
    EXPECT_EQ(lista->b_liberar_emissao->Enabled(), c.liberar);
    EXPECT_EQ(lista->B_Libera->Enabled(), c.libera);
    EXPECT_EQ(lista->B_Cancela->Enabled(), c.cancela);
    EXPECT_EQ(lista->b_liberar_emissao->Visible(), c.utiliza == 1);
    EXPECT_EQ(lista->B_Print->Enabled(), std::string(c.situacao) == "P");
    if (c.utiliza != 1) {
      EXPECT_TRUE(lista->B_Visualiza->Enabled());
    } else if (c.ambiente == 1) {
      EXPECT_FALSE(lista->B_Visualiza->Enabled());
    }
    EXPECT_EQ(lista->B_ImprimeManifesto->Enabled(),
              std::string(c.situacao) == "I" && !(c.utiliza == 1 && c.ambiente == 1));
    EXPECT_EQ(lista->SpeedButton1->Enabled(), lista->B_ImprimeManifesto->Enabled());
  }
}

TEST_F(FretesTest, TheListShowsTheTickedStatesWholeDaysAndOnlyWholeBills) {
  const long long pendente = Frete({.numero = 1, .situacao = "P", .dias = 5});
  const long long impresso = Frete({.numero = 2, .situacao = "I", .dias = 3});
  const long long cancelado = Frete({.numero = 3, .situacao = "C", .dias = 1});
  // Issued on the last day of the period.
  const long long ultimoDia = Frete({.numero = 4, .situacao = "P", .dias = 0});
  const long long semRemetente = Frete({.numero = 5, .comRemetente = false});
  Frete({.numero = 6, .dias = 40});  // before the period
  AbreLista();
  // The case's own bills listed, in the list's order; the demo's bills of the day are listed
  // beside them.
  auto listados = [this] {
    std::vector<long long> r;
    for (lista->Q_Fretes->First(); !lista->Q_Fretes->Eof(); lista->Q_Fretes->Next())
      if (const long long id = lista->Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger();
          id > ultimoDemo)
        r.push_back(id);
    return r;
  };
  EXPECT_EQ(listados(), (std::vector<long long>{pendente, impresso, cancelado, ultimoDia}));
  (void)semRemetente;
  vcl::UserClick(lista->cbImpressos);
  EXPECT_EQ(listados(), (std::vector<long long>{pendente, cancelado, ultimoDia}));
  vcl::UserClick(lista->cbPendentes);
  vcl::UserClick(lista->cbCancelados);
  EXPECT_EQ(lista->Q_Fretes->RecordCount(), 0);
  EXPECT_EQ(MeusFretes(), 6);
}

// The detail window of a new bill as a clerk fills it (`digitados`, in order) and saves it; what
// the clerk was told, the page in front and the focused control.
struct Gravacao {
  std::string pagina, controle;
};

// A field of the bill and what the clerk types into it; an empty text clears it.
struct Digitado {
  std::string coluna, texto;
};

class FretesValidacao : public FretesTest {
 protected:
  FretesValidacao() {
    Exec(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, RNTRC)"
        " VALUES (9301, 'Caminhão baú', 'IAB1C23', '12345678')");
  }
  // The field's page is brought forward by its tab, the field typed over and left with Tab.
  static void Digita(TF_Fretes_CTRC_Detalhe& d, const Digitado& c) {
    vcl::TDBEdit* e = d.Edit(c.coluna);
    for (vcl::TWinControl* p = e->Parent(); p; p = p->Parent())
      if (auto* pagina = dynamic_cast<vcl::TTabSheet*>(p)) {
        d.PageControl1->UserSelectTab(pagina);
        break;
      }
    vcl::UserKey(e, 'A', vcl::ssCtrl);
    if (c.texto.empty())
      vcl::UserKey(e, vcl::VK_DELETE);
    else
      e->UserType(c.texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }
  // "&Novo" of the list, the bill typed, "&Grava" (answering `mensagem` with `resposta`), then
  // "Sair" without keeping what was typed. `antes` runs just before the save.
  Gravacao GravaNovo(ScriptedDialogs& dialogos, const std::vector<Digitado>& digitados,
                     const char* mensagem = nullptr, vcl::TModalResult resposta = vcl::mrOk,
                     const std::function<void()>& antes = {}) {
    Gravacao g;
    dialogos.Modal("F_Fretes_CTRC_Detalhe", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Fretes_CTRC_Detalhe&>(f);
      for (const Digitado& c : digitados) Digita(d, c);
      if (antes) antes();
      if (mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, resposta, mensagem);
      vcl::UserClick(d.B_Grava);
      if (d.ModalResult() != vcl::mrNone) return;  // saved and closing
      g.pagina = d.PageControl1->ActivePage()->Name();
      g.controle = d.ActiveControl() ? d.ActiveControl()->Name() : "";
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
      vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(lista->B_Novo);
    return g;
  }
  // Every field a bill needs, CT-e ones included, in the order a clerk goes through the pages:
  // the parties first, whose states the nature of cargo takes its CFOP from.
  static std::vector<Digitado> Completo(const std::string& veiculo = "9301") {
    return {{"ID_ENTIDADE_REMETENTE", "9001"},   {"ID_ENTIDADE_DESTINATARIO", "9002"},
            {"CODIGO_VEICULO", veiculo},         {"SITUACAO_TRIBUTACAO_ICMS", "F00"},
            {"ID_NATUREZA_CARGA", "701"},        {"TOTAL_FATURA", "5000"},
            {"ID_CIDADE_COLETA", "8801"},        {"ID_CIDADE_ENTREGA", "9102"},
            {"CODIGO_NATUREZA_OPERACAO", "6353"}};
  }
  // The whole bill, then the clerk goes back and changes these fields.
  static std::vector<Digitado> CompletoE(std::vector<Digitado> depois,
                                         const std::string& veiculo = "9301") {
    std::vector<Digitado> v = Completo(veiculo);
    v.insert(v.end(), depois.begin(), depois.end());
    return v;
  }
};

TEST_F(FretesValidacao, ASaveRefusedBringsItsPageAndFieldForwardAndWritesNothing) {
  struct Caso {
    int cte;
    const char* coluna;
    // What the clerk types into it after filling the bill ("" empties it); without it, the field
    // is never typed.
    std::optional<std::string> texto;
    const char* mensagem;
    const char* pagina;
    const char* controle;
    const char* tambemFora = nullptr;  // another field never typed
  };
  const Caso casos[] = {
      {0, "NUMERO_CTRC", "", "É necessário Informar o número CTRC!", "tsCTRC", "edNUMERO_CTRC"},
      {0, "DATA_EMISSAO", "", "É necessário Informar a data de Emissão!", "tsCTRC",
       "edDATA_EMISSAO"},
      {0, "ID_ENTIDADE_REMETENTE", "0", "O campo Entidade do Remetente não foi informado!",
       "tsCTRC", "edID_ENTIDADE_REMETENTE"},
      // Without CT-e the transported invoice's page may be left alone.
      {0, "ID_NATUREZA_CARGA", std::nullopt, "O campo Natureza Carga não foi informado!",
       "tsNotaFiscal", "edID_NATUREZA_CARGA", "TOTAL_FATURA"},
      {0, "ID_CIDADE_ENTREGA", std::nullopt, "O campo Local de Entrega não foi informado!",
       "tsDadosAdicionais", "edID_CIDADE_ENTREGA"},
      {0, "CODIGO_NATUREZA_OPERACAO", "1999", "Natureza de Operação inexistente !", "tsCTRC",
       "edCODIGO_NATUREZA_OPERACAO"},
      {1, "ID_CIDADE_COLETA", std::nullopt, "É necessário Informar o Local de Coleta!",
       "tsDadosAdicionais", "edID_CIDADE_COLETA"},
      {1, "TOTAL_FATURA", std::nullopt, "É necessário Informar o Valor da Fatura!", "tsNotaFiscal",
       "edTOTAL_FATURA"},
      {1, "ID_ENTIDADE_DESTINATARIO", "", "É necessário Informar dados do Destinatário!", "tsCTRC",
       "edID_ENTIDADE_DESTINATARIO"},
      {1, "SITUACAO_TRIBUTACAO_ICMS", "F20", "É necessário informar o campo Alíquota de Redução!",
       "tsCTRC", "edALIQUOTA_REDUCAO"},
      {1, "CODIGO_VEICULO", "", "É necessário Informar o campo Código Veículo!", "tsCTRC",
       "edCODIGO_VEICULO"},
      {1, "SITUACAO_TRIBUTACAO_ICMS", "X99", "Situação Tributária ICMS inexistente !", "tsCTRC",
       "edSITUACAO_TRIBUTACAO_ICMS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Empresa(c.cte ? kEmpresaCTe : 1);
    AbreLista();
    std::vector<Digitado> digitados;
    for (const Digitado& d : Completo())
      if ((d.coluna != c.coluna || c.texto) && (!c.tambemFora || d.coluna != c.tambemFora))
        digitados.push_back(d);
    if (c.texto) digitados.push_back({c.coluna, *c.texto});
    ScriptedDialogs dialogos;
    Gravacao g = GravaNovo(dialogos, digitados, c.mensagem);
    EXPECT_EQ(g.pagina, c.pagina);
    EXPECT_EQ(g.controle, c.controle);
    EXPECT_EQ(MeusFretes(), 0);
  }
}

TEST_F(FretesValidacao, TripMismatchAndSintegraAnsweredNoAndAMissingRntrcAbort) {
  Exec("INSERT INTO ZELTA_VEN.VIAGEM_TRANSPORTADORA (ID_VIAGEM_TRANSPORTADORA, CODIGO_EMPRESA,"
       " PLACA_VEICULO, CODIGO_MOTORISTA) VALUES (77, 1, 'IXX0000', 5)");
  Exec("INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA)"
       " VALUES (9302, 'Caminhão sem registro', 'IAB9Z99')");
  {
    AbreLista();
    ScriptedDialogs dialogos;
    // The vehicle's own plate is not the trip's.
    GravaNovo(dialogos, CompletoE({{"ID_VIAGEM_TRANSPORTADORA", "77"}}),
              "Esta viagem não possui a mesma placa", vcl::mrNo);
  }
  {
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET REGISTRO_70 = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO ="
         " (SELECT MIN(SEQUENCIAL_CATEGORIA_PEDIDO) FROM ZELTA_VEN.CATEGORIA_PEDIDO)");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET CATEGORIA_FRETE_SAIDA = (SELECT"
         " MIN(SEQUENCIAL_CATEGORIA_PEDIDO) FROM ZELTA_VEN.CATEGORIA_PEDIDO) WHERE CODIGO_EMPRESA = 1");
    AbreLista();
    ScriptedDialogs dialogos;
    GravaNovo(dialogos, Completo(), "arquivo 70 do Sintegra", vcl::mrNo);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET CATEGORIA_FRETE_SAIDA = NULL WHERE CODIGO_EMPRESA = 1");
  }
  {
    Empresa(kEmpresaCTe);
    AbreLista();
    ScriptedDialogs dialogos;
    GravaNovo(dialogos, Completo("9302"),
              "É necessário cadastrar Registro Nacional de Transportadores(RNTRC)");
  }
  EXPECT_EQ(MeusFretes(), 0);
}

TEST_F(FretesValidacao, ANewBillIsNumberedByItsSeriesAndADuplicateIsRefused) {
  // Company 2 shares the series of the companies without their own numbering.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET CONTROLA_CTRC_EMPRESA = 0 WHERE CODIGO_EMPRESA = 2");
  struct Caso {
    int utiliza;
    rtl::Variant ambiente;
    int controla;
    std::vector<NovoFrete> existentes;
    long long esperado;
  };
  auto deOutra = [](long long n) { return NovoFrete{.numero = n, .empresa = 2}; };
  const Caso casos[] = {
      // test environment, shared series: the highest of both companies + 1
      {1, 2, 0, {NovoFrete{.numero = 7}, deOutra(41)}, 42},
      // test environment, own series
      {1, 2, 1, {NovoFrete{.numero = 7}, deOutra(41)}, 8},
      // first bill of the series: the CT-e branch, of which the demo has no bill yet
      {1, 2, 1, {}, 1},
      // paper bills of company 1, above the demo's own: the highest + 1, never 1 again
      {0, {}, 1, {NovoFrete{.numero = 1500}}, 1501},
      // production CT-e: the database's next CT-e number
      {1, 1, 1, {NovoFrete{.numero = 3}}, 501},
  };
  db().StoredCode().Register("ZELTA_MAT.GERAR_NUMERO_CTE",
                             [](data::StoredCall&) { return rtl::Variant(501); });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    ApagaMeusFretes();
    // CT-e on the demo's branch that issues them, paper bills on company 1; the environment and
    // the numbering are the case.
    Empresa(c.utiliza == 1 ? kEmpresaCTe : 1);
    for (const NovoFrete& f : c.existentes) Frete(f);
    Numeracao(c.ambiente, c.controla);
    AbreLista();
    ScriptedDialogs dialogos;
    rtl::Variant numero;
    dialogos.Modal("F_Fretes_CTRC_Detalhe", [&](vcl::TForm& f) {
      numero = lista->Q_Fretes->FieldByName("NUMERO_CTRC")->Value();
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja gravar o registro?");
      vcl::UserClick(static_cast<TF_Fretes_CTRC_Detalhe&>(f).B_Sair);
    });
    vcl::UserClick(lista->B_Novo);
    EXPECT_EQ(numero.AsInteger(), c.esperado);
  }
  // A number already used in the series is refused at the save, and nothing is written.
  ApagaMeusFretes();
  Empresa(1);
  Numeracao(rtl::Variant(), 0);
  Frete(deOutra(9));
  AbreLista();
  ScriptedDialogs dialogos;
  Gravacao g = GravaNovo(dialogos, CompletoE({{"NUMERO_CTRC", "9"}}), "já foi utilizado");
  EXPECT_EQ(g.controle, "edNUMERO_CTRC");
  EXPECT_EQ(MeusFretes(), 1);
  EXPECT_TRUE(erros.empty());
  // Another number saves, with the company's series and who created it.
  ScriptedDialogs outro;
  GravaNovo(outro, CompletoE({{"NUMERO_CTRC", "10"}}));
  EXPECT_EQ(Texto("SELECT SITUACAO || '/' || USUARIO_INCLUSAO || '/' || CODIGO_EMPRESA FROM"
                  " ZELTA_PEC.FRETE_CTRC WHERE NUMERO_CTRC = 10 AND ID_FRETE_CTRC > :U",
                  {{"U", ultimoDemo}}),
            "P/MSILVA/1");
}

TEST_F(FretesTest, DeletingRefusesASelectionWithPrintedBillsAndDeletesPendingOnes) {
  const long long p1 = Frete({.numero = 1});
  const long long impresso = Frete({.numero = 2, .situacao = "I"});
  const long long p3 = Frete({.numero = 3});
  AbreLista();
  {
    // The printed one marked first: the cursor rests on the pending one, whose delete is enabled.
    Seleciona({impresso, p1});
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?")
        .Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Estão impressos ou cancelados: 2.");
    vcl::UserClick(lista->B_Exclui);
    EXPECT_EQ(MeusFretes(), 3);
  }
  {
    Seleciona({p1, p3});
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(lista->B_Exclui);
    EXPECT_EQ(MeusFretes(), 1);
    EXPECT_EQ(MeusFretes("ID_FRETE_CTRC = " + std::to_string(impresso)), 1);
  }
}

TEST_F(FretesTest, ReleaseForAlterationRefusesASelectionWithAnAuthorisedCTe) {
  Empresa(kEmpresaCTe);
  const long long a = Frete({.numero = 1, .situacao = "I", .liberado = 1, .cte = "D"});
  const long long autorizado = Frete({.numero = 2, .situacao = "I", .liberado = 1, .cte = "A"});
  AbreLista();
  Seleciona({a, autorizado});
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja Liberar o Frete")
        .Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "o CTRC já está autorizado!");
    vcl::UserClick(lista->b_liberar_emissao);
  }
  EXPECT_EQ(Texto("SELECT SITUACAO || LIBERADO FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :A",
                  {{"A", a}}),
            "I1");
  Seleciona({a});
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja Liberar o Frete");
    vcl::UserClick(lista->b_liberar_emissao);
  }
  EXPECT_EQ(Texto("SELECT SITUACAO || LIBERADO || ALTERADO FROM ZELTA_PEC.FRETE_CTRC"
                  " WHERE ID_FRETE_CTRC = :A",
                  {{"A", a}}),
            "P01");
}

TEST_F(FretesTest, CancelAndReturnToPendingRefreshTheListAlsoWhenABillFails) {
  const long long a = Frete({.numero = 1, .situacao = "I"});
  const long long b = Frete({.numero = 2, .situacao = "I"});
  AbreLista();
  Seleciona({a, b});
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja Realmente Cancelar");
    vcl::UserClick(lista->B_Cancela);
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC WHERE SITUACAO = 'C'"
                  " AND USUARIO_CANCELAMENTO = 'MSILVA'"),
            2);
  // The database refuses the second bill: the first is back to pending and the list shows it.
  db().StoredCode().Register("ZELTA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA", [b](data::StoredCall& c) {
    if (c.Arg(0).AsInteger() == b) throw rtl::Exception("ORA-20001: título já baixado");
    return rtl::Variant();
  });
  Seleciona({a, b});
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja Voltar o Frete");
    vcl::UserClick(lista->B_Libera);
  }
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0], "ORA-20001: título já baixado");
  erros.clear();
  ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(a)));
  EXPECT_EQ(lista->Q_Fretes->FieldByName("SITUACAO")->AsString(), "P");
  ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(b)));
  EXPECT_EQ(lista->Q_Fretes->FieldByName("SITUACAO")->AsString(), "C");
}

}  // namespace

namespace {

// What another clerk does meanwhile, on a connection of their own.
void NaOutraEstacao(data::TDatabase& db, const std::string& sql, hostdb::Binds binds) {
  std::unique_ptr<data::TDatabase> outra = db.OpenSecondConnection();
  outra->StartTransaction();
  hostdb::Exec(*outra, sql, binds);
  outra->Commit();
}

TEST_F(FretesValidacao, TwoClerksNeverSaveTheSameNumberOfASeries) {
  // Above the demo's own bills of company 1.
  Frete({.numero = 9020});
  AbreLista();
  ScriptedDialogs dialogos;
  rtl::Variant proposto;
  Gravacao g = GravaNovo(
      dialogos, Completo(),
      "O número de CTRC 9021 da série U já foi utilizado em outro conhecimento.", vcl::mrOk, [&] {
        proposto = lista->Q_Fretes->FieldByName("NUMERO_CTRC")->Value();
        // The other clerk saves a bill with the number this one was proposed.
        NaOutraEstacao(db(),
                       "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC,"
                       " SERIE, SITUACAO) VALUES (ZELTA_PEC.SQ_FRETE_CTRC.NEXTVAL, 1, 9021, 'U',"
                       " 'P')",
                       {});
      });
  EXPECT_EQ(proposto.AsInteger(), 9021);
  EXPECT_EQ(g.controle, "edNUMERO_CTRC");
  EXPECT_EQ(MeusFretes("NUMERO_CTRC = 9021"), 1);
}

// A writer that skips the save's check still cannot give a company one number twice in a series.
TEST_F(FretesValidacao, TheServerKeepsACompanysNumberOncePerSeries) {
  const auto grava = [&](int empresa, const rtl::Variant& numero, const rtl::Variant& serie) {
    NaOutraEstacao(db(),
                   "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC,"
                   " SERIE, SITUACAO) VALUES (ZELTA_PEC.SQ_FRETE_CTRC.NEXTVAL, :E, :N, :S, 'P')",
                   {{"E", rtl::Variant(empresa)}, {"N", numero}, {"S", serie}});
  };
  const rtl::Variant nulo;
  grava(1, rtl::Variant(30), rtl::Variant("U"));
  grava(1, rtl::Variant(30), rtl::Variant("V"));
  grava(2, rtl::Variant(30), rtl::Variant("U"));
  grava(1, rtl::Variant(31), nulo);
  grava(1, nulo, nulo);
  grava(1, nulo, nulo);
  EXPECT_ANY_THROW(grava(1, rtl::Variant(30), rtl::Variant("U")));
  EXPECT_ANY_THROW(grava(1, rtl::Variant(31), nulo)) << "a bill without series is a series too";
  EXPECT_EQ(MeusFretes(), 6);
}

TEST_F(FretesTest, ABillPrintedMeanwhileIsNotDeleted) {
  const long long a = Frete({.numero = 1});
  const long long b = Frete({.numero = 2});
  AbreLista();
  Seleciona({a, b});
  NaOutraEstacao(db(), "UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :B",
                 {{"B", b}});
  ScriptedDialogs dialogos;
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  vcl::UserClick(lista->B_Exclui);
  // The refusal of the database reaches the error window.
  EXPECT_EQ(erros.size(), 1u);
  erros.clear();
  EXPECT_EQ(MeusFretes(), 2);
  // The list shows the bills as they are now.
  ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", rtl::Variant(b)));
  EXPECT_EQ(lista->Q_Fretes->FieldByName("SITUACAO")->AsString(), "I");
}

}  // namespace
