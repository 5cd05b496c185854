// The origin of a payable: what each choice shows and locks, leaving an invoice origin, the
// reopening of a forecast and the contract check.
#include <gtest/gtest.h>

#include <string>

#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/rtl/Exceptions.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"

namespace {

using vcl::DialogKind;

class OrigemTituloPagar : public DetalheTituloPagarTest {
 protected:
  OrigemTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    titulo = Titulo({.numero = "O1", .valor = 300});
  }
  int Indice(TF_Titulo_Pagar_Detalhe& j, const char* legenda) {
    return j.RG_Origem_->Items()->IndexOf(legenda);
  }
  // The invoice 70 paid by the title through a due date of its own.
  void LigaNota() {
    Nota(70);
    Muda(titulo, "ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 70");
    Exec(
        "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
        " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1, 70, :K, 300)",
        {{"K", titulo}});
  }
  std::string Ligacao() {
    return Scalar(
               "SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-') || '/' ||"
               " (SELECT COUNT(*) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
               "   WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
               " FROM ZELTA_FIN.TITULO_PAGAR T WHERE SEQUENCIAL_TITULO_PAGAR = :K",
               {{"K", titulo}})
        .AsString();
  }
  std::int64_t titulo = 0;
};

TEST_F(OrigemTituloPagar, EachChoiceShowsItsFieldsAndTab) {
  struct Caso {
    const char* legenda;
    bool cambio;
    bool academico;
    bool aba, contrato, documento, empresa;
  };
  const Caso casos[] = {
      {"Notas de Entradas", false, true, true, false, false, false},
      {"Contratos", false, true, true, true, false, false},
      {"Contratos", true, true, true, false, false, false},
      {"Outras Despesas", false, true, false, false, false, true},
      {"Previsões", false, true, false, false, false, true},
      {"Acadêmico", false, true, false, false, true, true},
      {"Conversão", false, false, false, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.legenda) + (c.cambio ? " câmbio" : ""));
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_ACADEMICO = :A", {{"A", c.academico ? 1 : 0}});
    Exec("DELETE FROM ZELTA_FIN.CONTRATO_CAMBIO");
    if (c.cambio)
      Exec(
          "INSERT INTO ZELTA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR,"
          " VALOR_CAMBIO) VALUES (1, :K, 5)",
          {{"K", titulo}});
    if (lista) {
      lista->Free();
      lista = nullptr;
    }
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      const int i = Indice(j, c.legenda);
      ASSERT_GE(i, 0);
      if (std::string(c.legenda) == "Conversão" || std::string(c.legenda) == "Acadêmico") {
        EXPECT_EQ(i, 5);
      }
      j.RG_Origem_->SetItemEnabled(i, true);
      j.RG_Origem_->UserSelect(i);
      EXPECT_EQ(j.TabNotaEntrada->TabVisible(), c.aba);
      EXPECT_EQ(j.DBEdit_Contrato->Visible(), c.contrato);
      EXPECT_EQ(j.B_Contrato->Visible(), c.contrato);
      EXPECT_EQ(j.DBEdit_Documento->Visible(), c.documento);
      EXPECT_EQ(j.b_Matricula->Visible(), c.documento);
      EXPECT_TRUE(j.DBEdit20_->Enabled());  // edited, no replication
      EXPECT_EQ(j.Txt("ORIGEM"), j.OrigemEscolhida());
      // Leaving the group goes to the contract only when it is shown.
      vcl::UserClick(j.DBEdit1);
      EXPECT_EQ(j.ActiveControl() == j.DBEdit_Contrato, c.contrato);
    });
  }
  // With replicated company data the company stays read-only whatever the origin.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_REPLICACAO_DADOS = 1");
  lista->Free();
  lista = nullptr;
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    j.RG_Origem_->UserSelect(Indice(j, "Previsões"));
    EXPECT_FALSE(j.DBEdit20_->Enabled());
    EXPECT_TRUE(j.DBEdit20_->ReadOnly());
  });
}

TEST_F(OrigemTituloPagar, LeavingAnInvoiceOriginRemovesTheLinkOnlyWithTheTitlesSave) {
  LigaNota();
  // No: the choice comes back and nothing changes.
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    ASSERT_FALSE(j.Q_NotaEntrada->IsEmpty());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                    "As notas relacionadas ao título serão excluidas!");
    j.RG_Origem_->UserSelect(Indice(j, "Outras Despesas"));
    EXPECT_EQ(j.OrigemEscolhida(), "M");
    EXPECT_EQ(j.Txt("ORIGEM"), "M");
    EXPECT_FALSE(j.RemoveNotasPendente());
  });
  EXPECT_EQ(Ligacao(), "70/1");
  // Yes, then closing without saving: the link stays.
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a exclusão?");
    j.RG_Origem_->UserSelect(Indice(j, "Outras Despesas"));
    EXPECT_TRUE(j.Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull());
    EXPECT_TRUE(j.RemoveNotasPendente());
  });
  EXPECT_EQ(Ligacao(), "70/1");
  // Yes and a save: gone, the title with it.
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a exclusão?");
    j.RG_Origem_->UserSelect(Indice(j, "Outras Despesas"));
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Ligacao(), "-/0");
  EXPECT_EQ(Scalar("SELECT ORIGEM FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", titulo}})
                .AsString(),
            "D");
}

TEST_F(OrigemTituloPagar, APendingOrVistoedForecastIsReopenedForEditing) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET APROVACAO_PAGAMENTO = 1");
  for (const char* situacao : {"N", "V", "A"}) {
    SCOPED_TRACE(situacao);
    Muda(titulo, std::string("ORIGEM = 'P', SITUACAO_APROVACAO = '") + situacao + "'");
    if (lista) {
      lista->Free();
      lista = nullptr;
    }
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      const bool reaberta = std::string(situacao) != "A";
      for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
               j.DBDateEdit2, j.DBDateEdit3, j.DBEdit7, j.DBEdit1, j.DBEdit15_})
        EXPECT_TRUE(Editavel(c)) << c->Name();
      EXPECT_TRUE(Editavel(j.DBMemo1));
      EXPECT_TRUE(j.b_adiciona->Enabled());
      if (reaberta) {
        for (int i = 0; i < 7; ++i) EXPECT_EQ(j.RG_Origem_->ItemEnabled(i), i == 3) << i;
      }
    });
  }
}

TEST_F(OrigemTituloPagar, TheContractMustBelongToTheSupplier) {
  Exec(
      "INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO, DESCRICAO) VALUES (1, 'FO', "
      "'Fornecimento')");
  Exec(
      "INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO, DESCRICAO) VALUES (2, 'XX', "
      "'Outro')");
  for (auto [id, tipo, fornecedor] : {std::tuple{41, 1, 10}, {42, 1, 11}, {43, 2, 10}, {44, 1, 0}})
    Exec(
        "INSERT INTO ZELTA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR,"
        " CODIGO_EMPRESA, VALOR) VALUES (:I, :T, :F, 1, 900)",
        {{"I", id}, {"T", tipo}, {"F", fornecedor ? rtl::Variant(fornecedor) : rtl::Variant()}});
  Muda(titulo, "ORIGEM = 'T'");
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    std::vector<std::string> oferecidos;
    dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal5&>(f);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        oferecidos.push_back(p.Query->Fields()[1]->AsString());
      p.Query->First();
      f.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(j.B_Contrato);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"41", "44"}));
    EXPECT_EQ(j.Num("ID_CONTRATO"), 41);
    for (auto [contrato, aceito] : {std::pair{41, true}, {44, true}, {42, false}, {43, false}}) {
      SCOPED_TRACE(contrato);
      if (!aceito)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "Este contrato não pertence a este fornecedor !");
      maos::Digita(j.DBEdit_Contrato, std::to_string(contrato));
      EXPECT_EQ(j.Num("ID_CONTRATO"), contrato);
      EXPECT_EQ(j.DBEdit_Contrato->Focused(), !aceito) << "o contrato recusado segura o campo";
    }
  });
}

}  // namespace
