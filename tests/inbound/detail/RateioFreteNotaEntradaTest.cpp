// The demo's CT-e note driven as a clerk on its tab "Rateio de Frete": a covered note of another
// entry date asks first and No keeps the dialog open, a number no note of the supplier carries
// is refused before anything is stored, a number two notes share asks which one, and a link
// is deleted. On the header, the origin note and the freight's cities are picked.
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoItensEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Frete_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class RateioFreteTest : public NotasEntradaTest {
 public:
  RateioFreteTest() { Abre(); }

  // The CT-e note 3301 on its freight tab.
  void NaAba(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    NoDetalhe(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.TabSheetFrete->TabVisible());
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetFrete));
      f(d);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
  // "Adiciona" with the dialog handed to `f`; left without saving unless `f` closed it.
  void Adiciona(TF_Nota_Entrada_Detalhe_Novo& d,
                const std::function<void(TF_Nota_Entrada_Frete_Novo&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Frete_Novo", [&](vcl::TForm& form) {
      auto& t = dynamic_cast<TF_Nota_Entrada_Frete_Novo&>(form);
      f(t);
      if (t.ModalResult() != vcl::mrNone) return;
      t.Cancela();
      t.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.B_Adiciona_Nota);
  }
  // The covered notes' numbers stored for the CT-e note.
  std::vector<std::int64_t> Cobertas() {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT N.NOTA_ENTRADA FROM ZELTA_MAT.FRETE_NOTA_ENTRADA F"
        "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA"
        " WHERE F.SEQUENCIAL_NOTA_FRETE = :N ORDER BY F.SEQUENCIAL_FRETE_NOTA_ENTRADA");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(Chave(3301)));
    q.Open();
    std::vector<std::int64_t> r;
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }
  // The shared search answered: what its column lists, and the row holding `escolha` in
  // column `colunaEscolha` (the listed one unless given) picked.
  void Pesquisa(std::vector<std::string>& listados, int coluna, const std::string& escolha,
                int colunaEscolha = -1) {
    if (colunaEscolha < 0) colunaEscolha = coluna;
    dialogos.Modal("F_PesquisaGlobal5", [&listados, coluna, escolha, colunaEscolha](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) listados.push_back(q.Fields()[coluna]->AsString());
      q.First();
      if (escolha.empty() ||
          !q.Locate(q.Fields()[colunaEscolha]->FieldName(), rtl::Variant(escolha))) {
        vcl::UserKey(F_PesquisaGlobal5->DBGrid1, vcl::VK_ESCAPE);
        return;
      }
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
  }
  static void Fornecedor(TF_Nota_Entrada_Frete_Novo& t) {
    Digita(t.DBEdit1, std::to_string(hostdb::kFornecedorEntradaDemo));
  }
};

TEST_F(RateioFreteTest, AnotherEntryDateAsksAndNoKeepsTheDialogOpen) {
  NaAba([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Adiciona(d, [&](TF_Nota_Entrada_Frete_Novo& t) {
      EXPECT_TRUE(t.DBEdit1->Focused());
      EXPECT_FALSE(t.b_Nota->Enabled());
      Fornecedor(t);
      EXPECT_TRUE(t.b_Nota->Enabled());
      EXPECT_EQ(d.Q_Frete_Nota->FieldByName("RAZAO_SOCIAL")->AsString(),
                "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
      testsupport::Screenshot(t, "nota_entrada_rateio_frete");
      // 45101 came in a day ago, the CT-e three days ago.
      Digita(t.DBEdit2, "45101");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo,
                      "A nota entrada 45101 a qual irá fazer o rateio possui data entrada ");
      vcl::UserClick(t.B_Grava);
      EXPECT_EQ(t.ModalResult(), vcl::mrNone);
      EXPECT_TRUE(Cobertas().empty());
      // 45103 came in with the CT-e: no question.
      Digita(t.DBEdit2, "45103");
      vcl::UserClick(t.B_Grava);
      EXPECT_NE(t.ModalResult(), vcl::mrNone);
    });
    ASSERT_EQ(d.Q_Frete_Nota->RecordCount(), 1);
    EXPECT_EQ(d.Q_Frete_Nota->FieldByName("NOTA_ENTRADA")->AsInteger(), 45103);
    EXPECT_EQ(d.Q_Frete_Nota->FieldByName("VALOR_TOTAL")->DisplayText(), "830,00");
    testsupport::Screenshot(d, "nota_entrada_aba_rateio_frete");
    // Asked again, Yes links the note of the other date too.
    Adiciona(d, [&](TF_Nota_Entrada_Frete_Novo& t) {
      Fornecedor(t);
      Digita(t.DBEdit2, "45101");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "A nota entrada 45101");
      vcl::UserClick(t.B_Grava);
    });
  });
  EXPECT_EQ(Cobertas(), (std::vector<std::int64_t>{45103, 45101}));
}

TEST_F(RateioFreteTest, ANumberNoNoteOfTheSupplierCarriesIsRefusedBeforeItIsStored) {
  NaAba([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Adiciona(d, [&](TF_Nota_Entrada_Frete_Novo& t) {
      Fornecedor(t);
      // 3301 is the carrier's CT-e, not a note of this supplier.
      for (const char* numero : {"99999", "3301"}) {
        SCOPED_TRACE(numero);
        Digita(t.DBEdit2, numero);
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        std::string("Não existe Nota de Entrada com o Número ") + numero);
        vcl::UserClick(t.B_Grava);
        EXPECT_EQ(t.ModalResult(), vcl::mrNone);
        EXPECT_TRUE(t.DBEdit2->Focused());
      }
    });
    EXPECT_TRUE(d.Q_Frete_Nota->IsEmpty());
  });
  EXPECT_TRUE(Cobertas().empty());
}

TEST_F(RateioFreteTest, ANumberTwoNotesShareAsksWhichAndADeleteRemovesTheLink) {
  // A second note 45104 of the supplier, in another series.
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
       " VALOR_TOTAL, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA)"
       " SELECT ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
       " NOTA_ENTRADA, '7', ESPECIE, DATA_EMISSAO, DATA_ENTRADA, 55, 'A',"
       " SEQUENCIAL_CATEGORIA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
       {{"K", Chave(45104)}});
  Abre();
  NaAba([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    std::vector<std::string> series;
    Adiciona(d, [&](TF_Nota_Entrada_Frete_Novo& t) {
      Fornecedor(t);
      Digita(t.DBEdit2, "45104");
      dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrOk,
                      "Existe  mais de uma Nota de Entrada com o Número 45104 cadastrada para "
                      "este Fornecedor\rPor favor clique em OK e selecione a Nota desejada");
      Pesquisa(series, 1, "7");
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "A nota entrada 45104");
      vcl::UserClick(t.B_Grava);
    });
    EXPECT_EQ(series.size(), 2u);
    ASSERT_EQ(d.Q_Frete_Nota->RecordCount(), 1);
    EXPECT_EQ(d.Q_Frete_Nota->FieldByName("SERIE")->AsString(), "7");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserClick(d.B_Exclui_Nota);
    EXPECT_TRUE(d.Q_Frete_Nota->IsEmpty());
  });
  EXPECT_TRUE(Cobertas().empty());
}

// The demo's price complement 6805, whose category complements notes: the origin note it
// complements is picked again among its supplier's notes.
TEST_F(RateioFreteTest, TheOriginNoteAndTheCitiesArePickedOnTheHeader) {
  NoDetalhe(hostdb::kNotaComplementoPrecoDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.MainTable->Edit();
    ASSERT_TRUE(d.b_NF_Origem->Visible());
    std::vector<std::string> fornecedores;
    Pesquisa(fornecedores, 2, "45101", 0);
    vcl::UserClick(d.b_NF_Origem);
    ASSERT_FALSE(fornecedores.empty());
    for (const std::string& f : fornecedores)
      EXPECT_EQ(f, std::to_string(hostdb::kFornecedorEntradaDemo)) << "only the note's supplier";
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_COMPLEMENTO")->AsInteger(), 45101);
    EXPECT_EQ(d.MainTable->FieldByName("SERIE_COMPLEMENTO")->AsString(), "1");
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_FORNECEDOR")->AsInteger(),
              hostdb::kFornecedorEntradaDemo);
    std::vector<std::string> cidades;
    Pesquisa(cidades, 0, "887502");
    vcl::UserClick(d.btnCidadeOrigem);
    EXPECT_EQ(d.MainTable->FieldByName("ORIGEM_FRETE")->AsInteger(), 887502);
    EXPECT_EQ(d.MainTable->FieldByName("CID_ORIG_DESC")->AsString(), "PORTO ALEGRE");
    cidades.clear();
    Pesquisa(cidades, 0, "887501");
    vcl::UserClick(d.btnCidadeDestino);
    EXPECT_EQ(d.MainTable->FieldByName("CID_DEST_DESC")->AsString(), "LAJEADO");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace
