// The financial distribution of an inbound note driven as a clerk: the lines added, modified
// and deleted through "Detalhes Distribuição Financeira", the totals that unlock the payable
// commands, the cost system's start, the rights, the lines of the items, the allocation table,
// and a second clerk changing a line meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "tests/inbound/detail/ContabilNotaEntradaFixture.h"

namespace {

using namespace hostdb;

class DistribuicaoNotaEntradaTest : public ContabilNotaEntradaTest {
 public:
  static bool TitulosLivres(TF_Nota_Entrada_Detalhe_Novo& d) {
    return d.b_add_vencimento->Enabled() && d.b_modifica_vencimento->Enabled() &&
           d.b_exclui_vencimento->Enabled();
  }
  static bool TitulosTravados(TF_Nota_Entrada_Detalhe_Novo& d) {
    return !d.b_add_vencimento->Enabled() && !d.b_modifica_vencimento->Enabled() &&
           !d.b_exclui_vencimento->Enabled();
  }
  // A line typed in the dialog: commitment, cost object (0: none) and value (empty: proposed).
  void Preenche(TLinha& l, std::int64_t empenho, std::int64_t objeto, const std::string& valor) {
    Digita(l.DBEdit2, std::to_string(empenho));
    if (objeto) Digita(l.DBEdit1, std::to_string(objeto));
    if (!valor.empty()) {
      vcl::UserReplaceText(l.DBEdit4, valor);
    }
  }
};

TEST_F(DistribuicaoNotaEntradaTest, ThePayableCommandsUnlockExactlyWhenEverythingIsDistributed) {
  Plano(0);
  const std::int64_t nota = Nota(69352, 1000);
  DataCusto(-1, nota);
  NaNota(69352, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    ASSERT_TRUE(d.GrCusto->Visible());
    EXPECT_TRUE(TitulosTravados(d));
    // A new line proposes the whole remaining amount.
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      EXPECT_EQ(l.Caption(), "Detalhes Distribuição Financeira");
      EXPECT_EQ(l.Label2->Caption(), "Empenho");
      EXPECT_TRUE(l.Panel1->Visible());
      EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), 1000);
      Preenche(l, kContaSemObjetoDemo, kObjetoAdministrativoDemo, "400");
      testsupport::Screenshot(l, "nota_entrada_distribuicao_linha");
      vcl::UserClick(l.B_Grava);
    });
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), 600);
    EXPECT_TRUE(TitulosTravados(d));
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), 600);
      Preenche(l, kContaSemObjetoDemo, kObjetoComercialDemo, "");
      vcl::UserClick(l.B_Grava);
    });
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), 0);
    EXPECT_TRUE(TitulosLivres(d));
    testsupport::Screenshot(d, "nota_entrada_distribuicao");
    // Fully distributed: no further line.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Não há mais Saldo a ser Distribuído!!!");
    vcl::UserClick(d.b_AdicionaCusto);
  });
  EXPECT_EQ(Linhas(nota), (std::vector<std::string>{"69313 69301 69313 400,00 M",
                                                     "69313 69302 69313 600,00 M"}));
  // Over-distributed (another clerk raised a line): a line may still be added, the payables
  // stay locked.
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 700 WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
       " AND CODIGO_OBJETO_CUSTO = :O",
       {{"N", nota}, {"O", kObjetoComercialDemo}});
  NaNota(69352, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), -100);
    EXPECT_TRUE(TitulosTravados(d));
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), -100);
    });
  });
}

TEST_F(DistribuicaoNotaEntradaTest, AnEntryBeforeTheCostSystemHidesTheGroupAndRefusesItsCommands) {
  Plano(1);
  const std::int64_t nota = Nota(69353, 1000);
  DataCusto(1, nota);
  NaNota(69353, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    EXPECT_FALSE(d.GrCusto->Visible());
    for (vcl::TMenuItem* m : {d.AdicionaCusto1}) {
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Data de Entrada menor que a Data do Sistema de Custo!!!");
      vcl::UserChoose(m);
    }
    d.Edit2->UserType(std::to_string(kTabelaRateioDemo));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Data de Entrada menor que a Data do Sistema de Custo!!!");
    vcl::UserClick(d.SpeedButton3);
  });
  EXPECT_TRUE(Linhas(nota).empty());
}

TEST_F(DistribuicaoNotaEntradaTest, AnIcmsTransferOfValueZeroDistributesItsCreditedIcms) {
  Plano(0);
  const std::int64_t nota = Nota(69354, 0, kCategoriaTransferenciaIcmsDemo);
  DataCusto(0, nota);
  struct {
    int imposto, tributacao;
    double creditado;
  } linhas[] = {{1, 1, 80}, {1, 3, 40}, {1, 2, 500}, {2, 1, 300}, {1, 1, -5}};
  for (const auto& t : linhas)
    Exec("INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,"
         " ORIGEM) VALUES (ZELTA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, :I, :T, 0, 0, :C, 'M')",
         {{"N", nota}, {"I", t.imposto}, {"T", t.tributacao}, {"C", t.creditado}});
  NaNota(69354, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), 120);
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), 120);
    });
  });
}

TEST_F(DistribuicaoNotaEntradaTest, ALineOfTheItemsCanNeitherBeModifiedNorDeleted) {
  Plano(0);
  const std::int64_t nota = Nota(69355, 300);
  DataCusto(0, nota);
  Linha(nota, kContaSemCentroDemo, rtl::Variant(), 300, "A");
  NaNota(69355, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    EXPECT_FALSE(d.b_ExcluiCusto->Enabled());
    EXPECT_FALSE(d.ExcluiCusto1->Enabled());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente "
                    "da distribuição do item.");
    vcl::UserClick(d.b_ModificaCusto);
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69314 - 69314 300,00 A"});
}

TEST_F(DistribuicaoNotaEntradaTest, ALineWhoseCommitmentTheItemsDistributeIsChangedThroughTheItem) {
  Plano(0);
  const std::int64_t nota = Nota(69385, 300);
  DataCusto(0, nota);
  Linha(nota, kContaSemCentroDemo, rtl::Variant(), 300);
  Exec("INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
       " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR)"
       " VALUES (69385, :N, 5001, 1, :E, 300)",
       {{"N", nota}, {"E", kContaSemCentroDemo}});
  NaNota(69385, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente "
                    "da distribuição do item. Por favor, altere a distribuição pelo item !");
    vcl::UserClick(d.b_ModificaCusto);
    EXPECT_EQ(dialogos.Pending(), 0);
    // The line dialog was not opened on it.
    EXPECT_TRUE(d.F_Nota_Entrada_Detalhe_Custo_Novo == nullptr ||
                !d.F_Nota_Entrada_Detalhe_Custo_Novo->Visible());
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69314 - 69314 300,00 M"});
}

TEST_F(DistribuicaoNotaEntradaTest, AClerkWithoutEmployeeRowCanNeitherModifyNorDelete) {
  Plano(0);
  const std::int64_t nota = Nota(69356, 300);
  DataCusto(0, nota);
  Linha(nota, kContaSemCentroDemo, rtl::Variant(), 300);
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET USERNAME = 'MSILVA_ANTIGA' WHERE USERNAME = 'MSILVA'");
  NaNota(69356, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para alterar a Distribuição Financeira !");
    vcl::UserClick(d.b_ModificaCusto);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para excluir a Distribuição Financeira !");
    vcl::UserClick(d.b_ExcluiCusto);
  });
  EXPECT_EQ(Linhas(nota).size(), 1u);
}

TEST_F(DistribuicaoNotaEntradaTest, TheAllocationTableSplitsWhatIsLeftAndRefusesANonNumber) {
  Plano(1);
  const std::int64_t nota = Nota(69357, 1000);
  DataCusto(0, nota);
  Linha(nota, kContaSemCentroDemo, rtl::Variant(), 200);
  NaNota(69357, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    // The bar shows for a note without items tab; this category keeps the tab.
    d.pnDistribuicaoFinanceiraTopo->SetVisible(true);
    d.Edit2->UserType("12a");
    vcl::UserKey(d.Edit2, vcl::VK_TAB);
    EXPECT_EQ(d.Label39->Caption(), "");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O número da Tabela de Rateio deve conter apenas algarismos: \"12a\".");
    vcl::UserClick(d.SpeedButton3);
    EXPECT_EQ(Linhas(nota).size(), 1u);
    vcl::UserReplaceText(d.Edit2, std::to_string(kTabelaRateioDemo));
    vcl::UserKey(d.Edit2, vcl::VK_TAB);
    EXPECT_EQ(d.Label39->Caption(), "Manutenção por Setor");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja incluir a Distribuição Financeira com base na Tabela Manutenção por "
                    "Setor?");
    vcl::UserClick(d.SpeedButton3);
    EXPECT_EQ(d.Q_DistribuicaoCusto->RecordCount(), 4);
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), 0);
  });
  EXPECT_EQ(Linhas(nota), (std::vector<std::string>{
                              "69314 - 69314 200,00 M", "69311 69301 69311 400,00 M",
                              "69311 69302 69311 240,00 M", "69311 69303 69311 160,00 M"}));
}

TEST_F(DistribuicaoNotaEntradaTest, TheAllocationTableRefusesWhileOtherWorkOfTheSessionIsPending) {
  Plano(1);
  const std::int64_t nota = Nota(69363, 1000);
  DataCusto(0, nota);
  NaNota(69363, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    d.pnDistribuicaoFinanceiraTopo->SetVisible(true);
    d.Edit2->UserType(std::to_string(kTabelaRateioDemo));
    vcl::UserKey(d.Edit2, vcl::VK_TAB);
    // Another window's unsaved work: the table's commit would take it along.
    data::TDatabase& banco = Database1();
    banco.StartTransaction();
    hostdb::Exec(banco,
                 "UPDATE ZELTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'pendente'"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", nota}});
    vcl::UserClick(d.SpeedButton3);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros.front(), "Grave ou cancele as alterações pendentes antes de continuar.");
    erros.clear();
    EXPECT_TRUE(banco.InTransaction());
    banco.Rollback();
  });
  EXPECT_TRUE(Linhas(nota).empty());
  EXPECT_EQ(Texto("SELECT OBSERVACOES FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}}),
            "<null>");
}

TEST_F(DistribuicaoNotaEntradaTest, AFreightNotesCostIsMadeFromItsCommitmentOnceTheTabOpens) {
  Plano(0);
  const std::int64_t nota = Nota(69364, 480, kCategoriaFreteDemo);
  DataCusto(0, nota);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = :E, CODIGO_OBJETO_CUSTO = NULL"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"E", kContaSemCentroDemo}, {"N", nota}});
  for (int vez = 0; vez < 2; ++vez)
    NaNota(69364, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Financeiro(d);
      EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), 0);
      EXPECT_FALSE(d.b_ExcluiCusto->Enabled());
    });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69314 - 69314 480,00 A"});
}

// ------------------------------------------------------------------------- the line dialog

TEST_F(DistribuicaoNotaEntradaTest, ACommitmentFillsTheAccountFromItsCandidatesInOrder) {
  Plano(0);
  // Each case changes the commitment of a line that already has its cost object: the
  // candidates are the fixed account, the company's pairing for that object (only without a
  // fixed one) and the account of the same number, in that order; a parent is refused and
  // the clerk is taken to the account field.
  struct Caso {
    const char* nome;
    std::int64_t numero, empenho, objeto;
    std::string conta;
    const char* aviso;
  } casos[] = {
      {"the commitment's fixed account, not its pairing", 69371, kEmpenhoContaFixaDemo,
       kObjetoAdministrativoDemo, "69320", nullptr},
      {"the pairing before the account of the same number", 69372, kContaComFilhaDemo,
       kObjetoComercialDemo, "69316", nullptr},
      {"the account of the same number", 69373, kContaSemObjetoDemo, 0, "69313", nullptr},
      {"a parent account of the same number refused", 69374, kContaComFilhaDemo, 0, "69315",
       "Conta contábil não cadastrada ou inativa!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = Nota(c.numero, 100);
    DataCusto(0, nota);
    Linha(nota, kContaSemCentroDemo, c.objeto ? rtl::Variant(c.objeto) : rtl::Variant(), 100);
    NaNota(c.numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Financeiro(d);
      NoDialogo(d.b_ModificaCusto, [&](TLinha& l) {
        if (c.aviso) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.aviso);
        Digita(l.DBEdit2, std::to_string(c.empenho));
        EXPECT_EQ(l.Linha().FieldByName("CONTA")->AsString(), c.conta);
        if (!c.aviso) {
          EXPECT_EQ(l.Linha().FieldByName("CODIGO_CONTA_CONTABIL")->AsString(), c.conta);
        }
        EXPECT_EQ(l.ActiveControl() == l.DBEdit3, c.aviso != nullptr);
      });
    });
  }
}

TEST_F(DistribuicaoNotaEntradaTest, ANoteWithRelatedNotesTakesOnlyTheAccountsTheyWereChargedTo) {
  Plano(0);
  const std::int64_t nota = Chave(kNotaRateioManualDemo);
  DataCusto(0, nota);
  Linha(Chave(kNotaReferenciadaDemo), kContaSemObjetoDemo, rtl::Variant(), 60);
  NaNota(kNotaRateioManualDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible());
    ASSERT_EQ(d.IndicadorReferenciada(), 1);
    Financeiro(d);
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      // The fixed account and the pairing were not charged on the related note: none is taken.
      Preenche(l, kEmpenhoContaFixaDemo, kObjetoAdministrativoDemo, "");
      EXPECT_TRUE(l.Linha().FieldByName("CONTA")->IsNull());
      Preenche(l, kContaSemObjetoDemo, 0, "");
      EXPECT_EQ(l.Linha().FieldByName("CONTA")->AsString(), "69313");
    });
  });
}

TEST_F(DistribuicaoNotaEntradaTest, ChangingOnlyTheValueKeepsTheAccountAndCostObject) {
  Plano(1);
  const std::int64_t nota = Nota(69359, 500);
  DataCusto(0, nota);
  Linha(nota, kContaTresObjetosDemo, rtl::Variant(kObjetoComercialDemo), 300);
  NaNota(69359, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    NoDialogo(d.b_ModificaCusto, [&](TLinha& l) {
      EXPECT_EQ(l.Label2->Caption(), "Conta Contábil");
      EXPECT_FALSE(l.Panel1->Visible());
      EXPECT_EQ(l.ActiveControl(), l.DBEdit4);
      l.DBEdit4->SelectAll();
      l.DBEdit4->UserType("350");
      vcl::UserClick(l.B_Grava);
    });
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69311 69302 69311 350,00 M"});
  // Changing the commitment does rewrite the cost object: the new account allows one.
  NaNota(69359, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    NoDialogo(d.b_ModificaCusto, [&](TLinha& l) {
      Digita(l.DBEdit2, std::to_string(kContaUmObjetoDemo));
      EXPECT_TRUE(l.DBEdit1->ReadOnly());
      vcl::UserClick(l.B_Grava);
    });
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69312 69301 69312 350,00 M"});
}

TEST_F(DistribuicaoNotaEntradaTest, TheSaveChecksTheLinesOwnAccountNotTheHeaders) {
  Plano(1);
  const std::int64_t nota = Nota(69365, 500);
  DataCusto(0, nota);
  // The header's account allows three cost objects; the line's allows none of its own.
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = :E, CODIGO_OBJETO_CUSTO = NULL"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"E", kContaTresObjetosDemo}, {"N", nota}});
  NaNota(69365, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl2->UserSelectTab(d.tbsContabil));
    vcl::UserKey(d.DBEdit23, vcl::VK_TAB);
    EXPECT_EQ(d.Q_ContaContabil.possui_objeto_custo, 3);
    Financeiro(d);
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      Preenche(l, kContaSemObjetoDemo, kObjetoComercialDemo, "");
      vcl::UserClick(l.B_Grava);
      EXPECT_NE(l.ModalResult(), vcl::mrNone);
    });
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69313 69302 69313 500,00 M"});
}

TEST_F(DistribuicaoNotaEntradaTest, AClosedNotesLinesOpenReadOnly) {
  Plano(1);
  const std::int64_t nota = Nota(69360, 500);
  DataCusto(0, nota);
  Linha(nota, kContaSemCentroDemo, rtl::Variant(), 500);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  NaNota(69360, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    NoDialogo(d.b_ModificaCusto, [&](TLinha& l) {
      EXPECT_FALSE(l.B_Grava->Enabled());
      EXPECT_FALSE(l.B_Novo->Enabled());
      EXPECT_TRUE(l.DBEdit4->ReadOnly());
      EXPECT_FALSE(l.b_empenho->Enabled());
    });
  });
}

TEST_F(DistribuicaoNotaEntradaTest, TheSaveRefusesAMissingCostObjectAndAnAccountGrownChildren) {
  Plano(1);
  const std::int64_t nota = Nota(69361, 500);
  DataCusto(0, nota);
  NaNota(69361, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      Preenche(l, kContaTresObjetosDemo, 0, "");
      EXPECT_TRUE(l.b_ObjetoCusto->Enabled());
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela "
                      "de Rateio! ");
      vcl::UserClick(l.B_Grava);
      EXPECT_EQ(l.ModalResult(), vcl::mrNone);
    });
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      Preenche(l, kContaFilhaDemo, 0, "");
      // Another clerk makes the account a parent meanwhile.
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA,"
                   " CONTA, CONTA_PAI, POSSUI_CENTRO_CUSTO, DESCRICAO, ATIVA)"
                   " VALUES (69399, 1, 69399, :P, 0, 'Nova subconta', 1)",
                   {{"P", kContaFilhaDemo}});
      outra->Commit();
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Conta Contábil não é do último nível !");
      vcl::UserClick(l.B_Grava);
      EXPECT_EQ(l.ModalResult(), vcl::mrNone);
    });
  });
  EXPECT_TRUE(Linhas(nota).empty());
}

TEST_F(DistribuicaoNotaEntradaTest, ALineAnotherClerkChangedMeanwhileIsReportedNotOverwritten) {
  Plano(0);
  const std::int64_t nota = Nota(69362, 500);
  DataCusto(0, nota);
  Linha(nota, kContaSemObjetoDemo, rtl::Variant(kObjetoAdministrativoDemo), 500);
  NaNota(69362, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    NoDialogo(d.b_ModificaCusto, [&](TLinha& l) {
      std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
      outra->StartTransaction();
      hostdb::Exec(*outra,
                   "UPDATE ZELTA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 450"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"N", nota}});
      outra->Commit();
      l.DBEdit4->SelectAll();
      l.DBEdit4->UserType("250");
      vcl::UserClick(l.B_Grava);
      EXPECT_EQ(l.ModalResult(), vcl::mrNone);
    });
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{"69313 69301 69313 450,00 M"});
  ASSERT_FALSE(erros.empty());
  EXPECT_NE(erros.front().find("alterada por outro usuário"), std::string::npos);
  erros.clear();
}

TEST_F(DistribuicaoNotaEntradaTest, NovoStoresTheLineAndShowsANewOneWhateverFieldHeldTheFocus) {
  // "&Novo" stores the line and shows the dialog again on a new one; the field the clerk was
  // in is left by that show, which must neither stop it nor tell the clerk anything.
  struct Caso {
    const char* nome;
    int plano;
    bool modifica;  // the first line is a stored one opened with "Modifica"
    vcl::TDBEdit* TLinha::*campo;
  } casos[] = {
      {"empenho", 0, false, &TLinha::DBEdit2},
      {"objeto de custo", 0, false, &TLinha::DBEdit1},
      {"conta contábil", 0, false, &TLinha::DBEdit3},
      {"conta do plano unificado", 1, false, &TLinha::DBEdit2},
      {"objeto do plano unificado", 1, false, &TLinha::DBEdit1},
      {"linha guardada, plano unificado", 1, true, &TLinha::DBEdit1},
  };
  std::int64_t numero = 69380;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Plano(c.plano);
    const std::int64_t empenho = c.plano ? kContaTresObjetosDemo : kContaSemObjetoDemo;
    const std::int64_t nota = Nota(++numero, 1000);
    DataCusto(0, nota);
    if (c.modifica) Linha(nota, empenho, rtl::Variant(kObjetoComercialDemo), 400);
    NaNota(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Financeiro(d);
      NoDialogo(c.modifica ? d.b_ModificaCusto : d.b_AdicionaCusto, [&](TLinha& l) {
        if (!c.modifica) Preenche(l, empenho, kObjetoComercialDemo, "400");
        vcl::UserClick(l.*c.campo);
        vcl::UserClick(l.B_Novo);
        ASSERT_EQ(l.ModalResult(), vcl::mrNone) << "the dialog stays for the new line";
        EXPECT_EQ(dialogos.Pending(), 0);
        EXPECT_EQ(l.Linha().State(), data::dsInsert);
        EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), 600);
        EXPECT_EQ(l.ActiveControl(), l.DBEdit4);
        Preenche(l, empenho, kObjetoAdministrativoDemo, "");
        vcl::UserClick(l.B_Grava);
      });
    });
    EXPECT_EQ(Linhas(nota),
              (std::vector<std::string>{
                  std::to_string(empenho) + " 69302 " + std::to_string(empenho) + " 400,00 M",
                  std::to_string(empenho) + " 69301 " + std::to_string(empenho) + " 600,00 M"}));
  }
  // A cost object typed and not yet left is checked by "&Novo" itself: refused, it is told
  // once and the line stays in the dialog, stored nowhere.
  Plano(0);
  const std::int64_t nota = Nota(++numero, 1000);
  DataCusto(0, nota);
  NaNota(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Financeiro(d);
    NoDialogo(d.b_AdicionaCusto, [&](TLinha& l) {
      Preenche(l, kContaSemObjetoDemo, 0, "400");
      l.DBEdit1->UserType("1");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Objeto Custo não cadastrado ou não permitido para o usuário!");
      vcl::UserClick(l.B_Novo);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(l.ModalResult(), vcl::mrNone);
      EXPECT_EQ(l.ActiveControl(), l.DBEdit1);
      EXPECT_DOUBLE_EQ(l.Linha().FieldByName("VALOR")->AsFloat(), 400);
    });
  });
  EXPECT_EQ(Linhas(nota), std::vector<std::string>{});
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace
