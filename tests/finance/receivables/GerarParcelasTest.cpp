// The instalment generator on the receivables list's current title: the number split and the
// company's number routine, the due dates of both modes, the stop at a number already taken,
// the open copies, the key list and the list reopened afterwards.
#include <functional>
#include <memory>

#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/StandIns.h"
#include "platform/data/Session.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/receivables/TituloReceberFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextoInteiro.h"

namespace {

using vcl::DialogKind;

constexpr const char* kConfirma = "Confirma a criação das parcelas?";
constexpr const char* kSucesso = "Parcelas geradas com sucesso !";
constexpr const char* kDuplicado =
    "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
    "data emissão, espécie e empresa!";

class GerarParcelas : public TituloReceberTest {
 protected:
  GerarParcelas() {
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEPARADOR_SUFIXO_PARCELA) VALUES"
        " (1, '-')");
    Exec(
        "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEPARADOR_SUFIXO_PARCELA) VALUES"
        " (2, '/')");
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      if (c.Routine() != "ZELTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER") return;
      rotina.push_back(c.Arg(1).AsString() + "|" + std::to_string(c.Arg(2).AsInteger()) + "|" +
                       c.Arg(3).AsString() + "|" + c.Arg(4).AsString());
    };
    janela = vcl::Create<TF_GerarParcelasContasReceber>(nullptr);
  }
  ~GerarParcelas() override {
    db().StoredCode().OnCall = nullptr;
    if (janela) janela->Free();
  }

  // The list on the title, as the detail has it when its button is pressed.
  void Fonte(std::int64_t chave) {
    fonte = chave;
    AbreListaNoTitulo(*Lista(), static_cast<double>(chave));
    ASSERT_EQ(Chaves(), std::vector<std::int64_t>{chave});
  }
  rtl::TDateTime Vencimento() {
    return lista->Q_Titulo_Receber->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime();
  }
  // Runs the detail's button on the window: the step sets the controls and clicks; the
  // returned key is where the list reopens.
  double NaJanela(const std::function<void(TF_GerarParcelasContasReceber&)>& passo,
                  std::function<void()> grava = nullptr) {
    data::TQuery& q = *lista->Q_Titulo_Receber;
    const double valor = q.FieldByName("VALOR")->AsFloat();
    dialogos.Modal("F_GerarParcelasContasReceber", [&](vcl::TForm& f) {
      EXPECT_EQ(janela->v_new_sequencial, 0);
      passo(*janela);
      f.Close();
    });
    return GerarParcelasTituloReceber(*janela, *lista, Vencimento(), valor, std::move(grava));
  }
  // Quantity, mode and interval typed, OK confirmed, and the message that ends it answered.
  void Gera(TF_GerarParcelasContasReceber& j, const std::string& quantidade, int modo,
            const char* fim = kSucesso, const std::string& intervalo = "30") {
    maos::Sobre(j.Edit1, quantidade);
    j.AdrockRadioGroup1->UserSelect(modo);
    maos::Sobre(j.Edit2, intervalo);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, fim);
    vcl::UserClick(j.B_OK);
  }
  // The titles made from the source, by key: number, due date and original due date.
  struct Parcela {
    std::int64_t chave;
    std::string numero;
    rtl::TDateTime vencimento, original;
  };
  std::vector<Parcela> Parcelas() {
    std::vector<Parcela> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO,"
        " DATA_VENCIMENTO_ORIGINAL FROM ZELTA_FIN.TITULO_RECEBER"
        " WHERE SEQUENCIAL_TITULO_RECEBER > :F ORDER BY 1");
    q.ParamByName("F")->SetAsInteger(fonte);
    q.Open();
    for (; !q.Eof(); q.Next())
      r.push_back({q.Fields()[0]->AsInteger(), q.Fields()[1]->AsString(),
                   q.Fields()[2]->AsDateTime(), q.Fields()[3]->AsDateTime()});
    return r;
  }
  std::vector<std::int64_t> Lista33() {
    std::vector<std::int64_t> r;
    data::TQuery q(&db());
    q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 33 ORDER BY NUMERO");
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }

  TF_GerarParcelasContasReceber* janela = nullptr;
  std::vector<std::string> rotina;  // prefix|parcel|separator|format of each number asked
  std::int64_t fonte = 0;
};

TEST_F(GerarParcelas, TheNumberSplitsAtTheCompanysSeparator) {
  Exec(
      "INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEPARADOR_SUFIXO_PARCELA) VALUES"
      " (4, '.')");
  struct Caso {
    const char* numero;
    int empresa;
    const char *prefixo, *parcela;
  };
  const std::vector<Caso> casos = {
      {"123/2", 1, "123", "2"}, {"123/2", 2, "123", "2"},      {"123/2", 4, "123", "2"},
      {"123-2", 4, "123", "2"}, {"NF-77/3", 1, "NF", "77"},    {"A/1/X", 2, "A", "1"},
      {"4567", 1, "", "4567"},  {"123/", 1, "123", "1"},       {"123/AB", 1, "123", "AB"},
      {"9/4", 3, "9", "4"},     {"2026.15", 1, "", "2026.15"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.numero) + " empresa " + std::to_string(c.empresa));
    const TNumeroParcela p = SeparaNumeroParcela(c.numero, c.empresa);
    EXPECT_EQ(p.Prefixo, c.prefixo);
    EXPECT_EQ(p.Parcela, c.parcela);
  }
}

TEST_F(GerarParcelas, ProjectedDaysNumberTheNextParcelsThroughTheCompanysRoutine) {
  for (int empresa : {1, 2}) {
    SCOPED_TRACE("empresa " + std::to_string(empresa));
    rotina.clear();
    Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER");
    Fonte(Titulo(empresa, "123/2", 10, 250));
    const rtl::TDateTime vence = Vencimento();
    dialogos.Clear();
    const double chave = NaJanela([&](TF_GerarParcelasContasReceber& j) {
      EXPECT_EQ(j.Edit1->Text(), "1");
      EXPECT_EQ(j.AdrockRadioGroup1->ItemIndex(), 1);
      EXPECT_TRUE(j.Edit2->Visible());
      EXPECT_FALSE(j.Label3->Visible());
      EXPECT_FALSE(j.Label8->Visible());
      EXPECT_FALSE(j.DBText1->Visible());
      EXPECT_EQ(j.Label7->Caption(), "250,00");
      Gera(j, "2", 1, kSucesso, "30");
      EXPECT_EQ(j.v_numero_titulo, "123-4");
    });
    EXPECT_EQ(rotina, (std::vector<std::string>{"123|3||", "123|4||"}));
    const auto p = Parcelas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].numero, "123-3");
    EXPECT_EQ(p[1].numero, "123-4");
    EXPECT_EQ(p[0].vencimento, vence + 30);
    EXPECT_EQ(p[1].vencimento, vence + 60);
    EXPECT_EQ(p[1].original, vence + 60);
    EXPECT_EQ(chave, static_cast<double>(p[1].chave));
    EXPECT_EQ(Lista33(), (std::vector<std::int64_t>{p[0].chave, p[1].chave}));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '123/2'"),
              1);
    EXPECT_FALSE(db().InTransaction());
    Exec("DELETE FROM ZELTA.CLAUSULA_IN");
  }
}

TEST_F(GerarParcelas, FixedGivesEveryCopyTheTitlesDueDate) {
  Fonte(Titulo(1, "4567", 20, 90));
  const rtl::TDateTime vence = Vencimento();
  NaJanela([&](TF_GerarParcelasContasReceber& j) {
    j.AdrockRadioGroup1->UserSelect(0);
    EXPECT_TRUE(j.Label3->Visible());
    EXPECT_FALSE(j.Edit2->Visible());
    EXPECT_EQ(j.Label3->Caption(), "Vencimento: " + rtl::FormatDateTime("dd/mm/yyyy", vence));
    Gera(j, "3", 0);
  });
  EXPECT_EQ(rotina, (std::vector<std::string>{"|4568||", "|4569||", "|4570||"}));
  const auto p = Parcelas();
  ASSERT_EQ(p.size(), 3u);
  for (const Parcela& x : p) {
    EXPECT_EQ(x.vencimento, vence);
    EXPECT_EQ(x.original, vence);
  }
  EXPECT_EQ(p[2].numero, "-4570");
}

TEST_F(GerarParcelas, ANumberTakenStopsTheSeriesWithTheEarlierOnesKept) {
  Fonte(Titulo(1, "123/2", 10, 100));
  // A title already numbered as the second instalment, same client, issue, species, company.
  const std::int64_t outro = Titulo(1, "123-4", 40, 100);
  // The same number for another client does not stop it.
  Titulo(1, "123-3", 40, 100);
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 501 WHERE NUMERO_TITULO = '123-3'");
  const double chave = NaJanela([&](TF_GerarParcelasContasReceber& j) {
    Gera(j, "3", 1, kDuplicado);
    EXPECT_EQ(dialogos.Shown().back().type, vcl::mtWarning);
  });
  std::vector<std::string> numeros;
  for (const Parcela& x : Parcelas())
    if (x.chave > outro + 1) numeros.push_back(x.numero);
  EXPECT_EQ(numeros, std::vector<std::string>{"123-3"});
  const auto lista33 = Lista33();
  ASSERT_EQ(lista33.size(), 1u);
  EXPECT_EQ(chave, static_cast<double>(lista33[0]));
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '123-4'"),
            1);
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(GerarParcelas, AStopAtTheFirstInstalmentLeavesTheListOnTheTitle) {
  Fonte(Titulo(1, "55", 10, 100));
  Titulo(1, "-56", 40, 100);
  const double chave = NaJanela([&](TF_GerarParcelasContasReceber& j) {
    Gera(j, "2", 1, kDuplicado);
    EXPECT_EQ(j.v_new_sequencial, 0);
  });
  EXPECT_EQ(chave, static_cast<double>(fonte));
  EXPECT_TRUE(Lista33().empty());
}

TEST_F(GerarParcelas, CopiesOfAPartlyReceivedTitleStartOpenWithoutABankNumber) {
  Fonte(Titulo(1, "800/1", 15, 1000));
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 400, DATA_BAIXA = :D,"
      " CODIGO_TIPO_BAIXA = 2, USUARIO_BAIXA = 'JSOUZA', USUARIO_REABERTURA = 'JSOUZA',"
      " DATA_REABERTURA = :D, NUMERO_TITULO_BANCO = '00012345', CODIGO_BANCO = 237,"
      " SEQUENCIAL_CONTA_CORRENTE = 12, MULTA = 2, MORA_DIARIA = 0.33, DESCONTO = 5,"
      " OBSERVACAO = 'Cliente pediu parcelamento', CODIGO_REPRESENTANTE = 70, ORIGEM = 'D'"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"D", rtl::DateOf(host_.Clock()) - 3}, {"T", fonte}});
  Fonte(fonte);
  NaJanela([&](TF_GerarParcelasContasReceber& j) { Gera(j, "2", 1); });
  const auto p = Parcelas();
  ASSERT_EQ(p.size(), 2u);
  for (const Parcela& x : p) {
    SCOPED_TRACE(x.numero);
    const hostdb::Binds k = {{"T", x.chave}};
    EXPECT_EQ(Scalar("SELECT VALOR_RECEBIDO FROM ZELTA_FIN.TITULO_RECEBER"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                     k)
                  .AsFloat(),
              0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE"
                    " SEQUENCIAL_TITULO_RECEBER = :T AND DATA_BAIXA IS NULL"
                    " AND CODIGO_TIPO_BAIXA IS NULL AND USUARIO_BAIXA IS NULL"
                    " AND USUARIO_REABERTURA IS NULL AND DATA_REABERTURA IS NULL"
                    " AND NUMERO_TITULO_BANCO IS NULL",
                    k),
              1);
    // The rest is the source's.
    for (const char* coluna :
         {"VALOR", "CODIGO_BANCO", "SEQUENCIAL_CONTA_CORRENTE", "MULTA", "MORA_DIARIA", "DESCONTO",
          "OBSERVACAO", "CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "ORIGEM", "DATA_EMISSAO",
          "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_EMPENHO",
          "CODIGO_INDICE"}) {
      SCOPED_TRACE(coluna);
      EXPECT_EQ(Conta(std::string("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER C,"
                                  " ZELTA_FIN.TITULO_RECEBER F WHERE C.SEQUENCIAL_TITULO_RECEBER"
                                  " = :T AND F.SEQUENCIAL_TITULO_RECEBER = :F AND C.") +
                          coluna + " = F." + coluna,
                      {{"T", x.chave}, {"F", fonte}}),
                1);
    }
  }
  // The source keeps its receipt and its slip number.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE VALOR_RECEBIDO = 400"
                  " AND NUMERO_TITULO_BANCO = '00012345' AND SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", fonte}}),
            1);
  // The list of open titles shows the copies with their whole value open.
  ReabreListaTitulosAbertos(*lista);
  data::TQuery& q = *lista->Q_Titulo_Receber;
  for (const Parcela& x : p) {
    ASSERT_TRUE(q.Locate("CHAVE", rtl::Variant(x.chave)));
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO")->AsFloat(), 1000);
  }
}

TEST_F(GerarParcelas, ClosingReopensTheListOnOpenTitlesWithAnEmptySearch) {
  Titulo(1, "V-200", -5, 200);
  Titulo(1, "L-300", -2, 300, true);
  const std::int64_t outraEmpresa = Titulo(2, "B-400", 10, 400);
  const std::int64_t aberto = Titulo(1, "A-100", 10, 100);
  Fonte(aberto);
  NaJanela([&](TF_GerarParcelasContasReceber& j) { Gera(j, "1", 1); });
  const auto p = Parcelas();
  ASSERT_EQ(p.size(), 1u);
  AbreListaNoTitulo(*lista, static_cast<double>(p[0].chave));
  EXPECT_EQ(Chaves(), std::vector<std::int64_t>{p[0].chave});
  // The clerk had searched settled titles of company 2 by a number before.
  maos::Marca(lista->CheckBox2, true);
  maos::Marca(lista->CheckBox3, true);
  maos::Marca(lista->CheckBox1, false);
  lista->ComboBox1->UserSelect(3);
  lista->ComboBox2->UserSelect(4);
  maos::Sobre(lista->Word_Search, "L-300");
  maos::EscolheEmpresa(lista->DBLookupComboBox1, 2);
  ASSERT_EQ(lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger(), 2);

  ReabreListaTitulosAbertos(*lista);
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_FALSE(lista->CheckBox2->Checked());
  EXPECT_FALSE(lista->CheckBox3->Checked());
  EXPECT_EQ(lista->ComboBox1->Text(), "Numero Titulo");
  EXPECT_EQ(lista->ComboBox2->Text(), "Contendo");
  EXPECT_EQ(lista->Word_Search->Text(), "");
  EXPECT_EQ(lista->Q_Titulo_Receber->ParamByName("CHAVE")->AsFloat(), 0);
  auto chaves = Chaves();
  std::sort(chaves.begin(), chaves.end());
  EXPECT_EQ(chaves, (std::vector<std::int64_t>{outraEmpresa, aberto, p[0].chave}));
}

// Two clerks split the same title on two connections: the second meets the first one's
// numbers and stops before writing, and each session lists only its own new keys.
TEST_F(GerarParcelas, ASecondClerkMeetsTheFirstClerksInstalments) {
  Fonte(Titulo(1, "600/1", 10, 100));
  NaJanela([&](TF_GerarParcelasContasReceber& j) { Gera(j, "2", 1); });
  const auto primeiras = Parcelas();
  ASSERT_EQ(primeiras.size(), 2u);

  auto segunda = std::make_unique<data::TDatabase>();
  segunda->Params().SetValue("DATABASE NAME", db().GetSession().Location());
  segunda->Params().SetValue("USER NAME", "MSILVA");
  segunda->Open();
  segunda->SetClock([this] { return host_.Clock(); });
  hostdb::RegisterStandIns(*segunda);
  SetDatabase1(segunda.get());
  auto* listaB = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
  auto* janelaB = vcl::Create<TF_GerarParcelasContasReceber>(nullptr);
  AbreListaNoTitulo(*listaB, static_cast<double>(fonte));
  dialogos.Modal("F_GerarParcelasContasReceber", [&](vcl::TForm& f) {
    maos::Sobre(janelaB->Edit1, "2");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kDuplicado);
    vcl::UserClick(janelaB->B_OK);
    f.Close();
  });
  const double chaveB = GerarParcelasTituloReceber(
      *janelaB, *listaB,
      listaB->Q_Titulo_Receber->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime(), 100,
      nullptr);
  EXPECT_EQ(chaveB, static_cast<double>(fonte));
  EXPECT_EQ(hostdb::Scalar(*segunda, "SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 33")
                .AsInteger(),
            0);
  janelaB->Free();
  listaB->Free();
  SetDatabase1(&db());
  segunda->Close();

  EXPECT_EQ(Parcelas().size(), 2u);
  EXPECT_EQ(Lista33(), (std::vector<std::int64_t>{primeiras[0].chave, primeiras[1].chave}));
}

TEST_F(GerarParcelas, AnEditedTitleIsSavedBeforeItIsCopied) {
  Fonte(Titulo(1, "300/1", 10, 100));
  data::TQuery& q = *lista->Q_Titulo_Receber;
  q.Edit();
  q.FieldByName("VALOR")->SetAsFloat(150);
  int gravacoes = 0;
  NaJanela([&](TF_GerarParcelasContasReceber& j) { Gera(j, "1", 1); },
           [&] {
             ++gravacoes;
             q.Post();
             q.ApplyUpdates();
             q.CommitUpdates();
           });
  EXPECT_EQ(gravacoes, 1);
  const auto p = Parcelas();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
                   " = :T",
                   {{"T", p[0].chave}})
                .AsFloat(),
            150);
}

TEST_F(GerarParcelas, BadInputAndDeclinedConfirmationWriteNothing) {
  Fonte(Titulo(1, "10/1", 10, 100));
  NaJanela([&](TF_GerarParcelasContasReceber& j) {
    // No, at the question.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kConfirma);
    vcl::UserClick(j.B_OK);
    // An empty quantity, on leaving it and at OK.
    maos::Sobre(j.Edit1, "");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Digite a quantidade de parcelas !");
    vcl::UserKey(j.Edit1, vcl::VK_TAB);
    EXPECT_TRUE(j.Edit1->Focused());
    EXPECT_EQ(dialogos.Shown().back().type, vcl::mtError);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Digite a quantidade de parcelas !");
    // Alt+O presses OK without leaving the empty quantity.
    vcl::UserKey(j.Edit1, 'O', vcl::ssAlt);
    // Letters never reach the quantity.
    vcl::UserTypeChars(j.Edit1, "2x");
    EXPECT_EQ(j.Edit1->Text(), "2");
    // Projected days without an interval.
    maos::Sobre(j.Edit2, "");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Digite o intervalo de dias entre as parcelas !");
    vcl::UserKey(j.Edit2, 'O', vcl::ssAlt);
  });
  EXPECT_TRUE(Parcelas().empty());
  EXPECT_TRUE(Lista33().empty());
}

TEST_F(GerarParcelas, AFailedCopyStopsTheSeriesKeepingTheInstalmentsMade) {
  Fonte(Titulo(1, "70/1", 10, 100));
  // The key the second instalment will draw is taken already: its insert fails.
  const std::int64_t proxima = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_RECEBER");
  Exec(
      "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
      " NUMERO_TITULO, VALOR) VALUES (:T, 2, 'OCUPADO', 1)",
      {{"T", proxima + 2}});
  NaJanela([&](TF_GerarParcelasContasReceber& j) {
    maos::Sobre(j.Edit1, "3");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    vcl::UserClick(j.B_OK);
    EXPECT_EQ(j.v_new_sequencial, 0);
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("ORA-00001"), std::string::npos) << erros[0];
  erros.clear();
  std::vector<std::string> numeros;
  for (const Parcela& x : Parcelas()) numeros.push_back(x.numero);
  EXPECT_EQ(numeros, (std::vector<std::string>{"70-2", "OCUPADO"}));
  EXPECT_EQ(Lista33(), std::vector<std::int64_t>{proxima + 1});
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(GerarParcelas, ATitleDeletedMeanwhileIsReportedAndNothingIsCopied) {
  Fonte(Titulo(1, "75/1", 10, 100));
  Exec("DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", {{"T", fonte}});
  NaJanela([&](TF_GerarParcelasContasReceber& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    vcl::UserClick(j.B_OK);
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0],
            "O título a receber 75/1 foi excluído por outro usuário! Parcela não gerada.");
  erros.clear();
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"), 0);
  EXPECT_TRUE(Lista33().empty());
}

TEST_F(GerarParcelas, TheContractCaseCountsTheTitleAsTheFirst) {
  Fonte(Titulo(1, "900/1", 10, 100));
  janela->Lista = lista;
  janela->PreparaContrato(Vencimento(), 100, 300);
  EXPECT_EQ(janela->AdrockRadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(janela->Label8->Visible());
  EXPECT_EQ(janela->DBText1->Caption(), "300,00");
  dialogos.Modal("F_GerarParcelasContasReceber", [&](vcl::TForm& f) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Valor total parcelas diferente do valor do contrato !");
    maos::Digita(janela->Edit1, "2");
    EXPECT_TRUE(janela->Edit1->Focused()) << "a quantidade recusada segura o campo";
    EXPECT_EQ(janela->Label8->Caption(), "200,00");
    // OK by its letter does not leave the quantity: the button checks the total again.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Valor total parcelas diferente do valor do contrato !");
    vcl::UserKey(janela, 'O', vcl::ssAlt);
    EXPECT_TRUE(Parcelas().empty());

    maos::Digita(janela->Edit1, "3");
    EXPECT_EQ(janela->Label8->Caption(), "300,00");
    EXPECT_TRUE(janela->Label4->Visible());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kSucesso);
    vcl::UserClick(janela->B_OK);
    f.Close();
  });
  janela->ShowModal();
  const auto p = Parcelas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].numero, "900-2");
  EXPECT_EQ(p[1].numero, "900-3");
}

// The three faces of the window: days projected from the title, a fixed due date, and the
// contract case with its totals; each shows what it needs, whole, and hides the rest.
TEST_F(GerarParcelas, TheWindowAsTheClerkSeesIt) {
  Fonte(Titulo(1, "123/2", 10, 1234.5));
  NaJanela([&](TF_GerarParcelasContasReceber& j) {
    EXPECT_EQ(j.Caption(), "Gerar Parcelas Contas Receber");
    maos::Digita(j.Edit1, "4");
    EXPECT_EQ(j.AdrockRadioGroup1->ItemIndex(), 1);
    EXPECT_TRUE(j.Edit2->Showing());
    EXPECT_EQ(j.Edit2->Text(), "30");
    EXPECT_FALSE(j.Label3->Showing());
    EXPECT_TRUE(j.Label4->Showing());
    EXPECT_EQ(j.Label7->Caption(), "1.234,50");
    EXPECT_FALSE(j.Label6->Showing());
    testsupport::ExpectTextsWhole(j);
    testsupport::Screenshot(j, "receivables_gerar_parcelas_projecao");
    j.AdrockRadioGroup1->UserSelect(0);
    EXPECT_EQ(j.AdrockRadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(j.Edit2->Showing());
    EXPECT_TRUE(j.Label3->Showing());
    EXPECT_EQ(j.Label3->Caption(),
              "Vencimento: " + rtl::FormatDateTime("dd/mm/yyyy", Vencimento()));
    testsupport::ExpectTextsWhole(j);
    testsupport::Screenshot(j, "receivables_gerar_parcelas_fixo");
    j.PreparaContrato(Vencimento(), 1234.5, 4938);
    EXPECT_TRUE(j.Label6->Showing());
    EXPECT_EQ(j.DBText1->Caption(), "4.938,00");
    EXPECT_EQ(j.Label8->Caption(), "1.234,50");
    testsupport::ExpectTextsWhole(j);
    testsupport::Screenshot(j, "receivables_gerar_parcelas_contrato");
  });
}

}  // namespace
