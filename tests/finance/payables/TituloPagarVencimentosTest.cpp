// The inbound invoice's due dates seen from one of its payables, and an occurrence's note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class VencimentosNotaEntrada : public DetalheTituloPagarTest {
 protected:
  VencimentosNotaEntrada() { Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1"); }
  std::int64_t Pagar(const char* numero, const char* origem, std::int64_t nota, double vence) {
    const std::int64_t k = Titulo({.numero = numero, .vence = vence, .valor = 100});
    Muda(k, std::string("ORIGEM = '") + origem +
                "', SEQUENCIAL_NOTA_ENTRADA = " + std::to_string(nota));
    return k;
  }
  void Vencimento(std::int64_t nota, std::int64_t titulo) {
    Exec(
        "INSERT INTO ZELTA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
        " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (ZELTA_MAT.SQ_VENCIMENTOS_NOTA.NEXTVAL, :N, "
        ":T, 100)",
        {{"N", nota}, {"T", titulo}});
  }
  // What the dialog lists when opened from the title: origin and number of each row.
  std::vector<std::string> Lista(std::int64_t titulo, const char* foto = nullptr) {
    std::vector<std::string> linhas;
    Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
      dialogos.Modal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](vcl::TForm& f) {
        auto& v = dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(f);
        data::TQuery& q = *v.Q_VencimentosNotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
          linhas.push_back(q.FieldByName("ORIGEM")->AsString() + " " +
                           q.FieldByName("NUMERO_TITULO")->AsString() + " " +
                           q.FieldByName("VALOR_ABERTO")->DisplayText());
        if (foto) testsupport::Screenshot(f, foto);
        f.SetModalResult(vcl::mrOk);
      });
      vcl::UserClick(j.b_Vencimentos);
    });
    return linhas;
  }
};

TEST_F(VencimentosNotaEntrada, ListsThePayablesTheNoteNamesOrThatPointToIt) {
  Nota(70);
  Nota(71);
  const std::int64_t a = Pagar("A1", "M", 70, 5);
  const std::int64_t a2 = Pagar("A2", "T", 70, 10);
  // Named for note 71 although it points to 70: only under 71.
  const std::int64_t b = Pagar("B1", "M", 70, 15);
  Vencimento(71, b);
  EXPECT_EQ(Lista(a, "vencimentos_nota_entrada"),
            (std::vector<std::string>{"Notas de Entradas A1 100,00", "Contatos A2 100,00"}));
  // Once the note names its due dates, exactly those are listed.
  const std::int64_t c = Pagar("C1", "D", 0, 20);
  Vencimento(70, a);
  Vencimento(70, a2);
  Vencimento(70, c);
  EXPECT_EQ(Lista(a), (std::vector<std::string>{"Notas de Entradas A1 100,00", "Contatos A2 100,00",
                                                "Outras Despesas C1 100,00"}));
  lista->Free();
  lista = nullptr;
  EXPECT_EQ(Lista(b), (std::vector<std::string>{"Notas de Entradas B1 100,00"}));
}

TEST(ObservacaoOcorrencia, AnEmptyNoteOpensNothing) {
  testsupport::ScriptedDialogs dialogos;
  MostraObservacaoOcorrencia("");
  std::string mostrado;
  dialogos.Modal("F_Titulo_Pagar_Ocorrencia", [&](vcl::TForm& f) {
    mostrado = dynamic_cast<TF_Titulo_Pagar_Ocorrencia&>(f).mObservacao->Text();
    testsupport::Screenshot(f, "observacao_ocorrencia_pagar");
    f.SetModalResult(vcl::mrOk);
  });
  MostraObservacaoOcorrencia("Vencimento renegociado com o fornecedor por telefone.");
  EXPECT_EQ(rtl::Trim(mostrado), "Vencimento renegociado com o fornecedor por telefone.");
}

}  // namespace

namespace {

class DemoVencimentosNota : public testsupport::DemoDatabaseTest {
 protected:
  DemoVencimentosNota() {
    SetDatabase1(&db());
    RegistraTituloPagarDetalhe();
  }
  ~DemoVencimentosNota() override {
    SetCriaTituloPagarDetalhe({});
    SetDatabase1(nullptr);
  }
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(DemoVencimentosNota, TheFeedInvoicesFirstDueDateShowsAllThreeAndTheFilesOfTheInvoice) {
  auto* lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
  data::TQuery& q = *lista->Q_TituloPagar;
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(
      hostdb::Scalar(db(),
                     "SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR"
                     " WHERE NUMERO_TITULO = '20931-1/3'")
          .AsFloat());
  q.ParamByName("EMPRESA")->SetAsInteger(0);
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  std::vector<std::string> vencimentos, anexos;
  dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
    auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
    dialogos.Modal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](vcl::TForm& v) {
      data::TQuery& d =
          *dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(v).Q_VencimentosNotaEntrada;
      for (d.First(); !d.Eof(); d.Next())
        vencimentos.push_back(d.FieldByName("NUMERO_TITULO")->AsString());
      v.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(j.b_Vencimentos);
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](vcl::TForm& a) {
      data::TQuery& d =
          *dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(a).Q_NotaEntradaAnexos;
      for (d.First(); !d.Eof(); d.Next())
        anexos.push_back(d.FieldByName("ORIGEM")->AsString() + " " +
                         d.FieldByName("NOME_ARQUIVO")->AsString());
      a.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(j.b_Anexos);
    j.PageControl1->UserSelectTab(j.TabNotaEntrada);
    testsupport::Screenshot(j, "titulo_pagar_detalhe_demo_nota_entrada");
    f.SetModalResult(vcl::mrCancel);
  });
  lista->F_Titulo_Pagar_Detalhe->ShowModal();
  lista->Free();
  EXPECT_EQ(vencimentos, (std::vector<std::string>{"20931-1/3", "20931-2/3", "20931-3/3"}));
  EXPECT_EQ(anexos, (std::vector<std::string>{"Nota Entrada danfe-20931.pdf",
                                              "Título - 20931-1/3 boleto-20931-1.pdf"}));
}

// The feed invoice's second due date moved by the clerk: the payables list opened on it as its
// callers open it, its "&Altera" clicked, the new date typed as its digits into the detail's
// due date and saved; the title keeps the date typed.
TEST_F(DemoVencimentosNota, ADueDateTypedIntoTheDetailIsStoredOnSave) {
  const rtl::Variant chave = hostdb::Scalar(
      db(), "SELECT SEQUENCIAL_TITULO_PAGAR FROM ZELTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = '20931-2/3'");
  const rtl::TDateTime antes =
      hostdb::Scalar(db(), "SELECT DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_PAGAR"
                           " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", chave}})
          .AsDateTime();
  const rtl::TDateTime novo = rtl::DateOf(antes) + 5;
  auto* lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
  data::TQuery& q = *lista->Q_TituloPagar;
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(chave.AsFloat());
  q.ParamByName("EMPRESA")->SetAsInteger(0);
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  std::vector<std::string> vistos;
  dialogos.Modal("F_Titulo_Pagar_Detalhe", [&](vcl::TForm& f) {
    auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
    vcl::UserTypeChars(j.DBDateEdit3, rtl::FormatDateTime("ddmmyyyy", novo));
    vcl::UserKey(j.DBDateEdit3, vcl::VK_TAB);
    EXPECT_EQ(j.DBDateEdit3->Text(), rtl::FormatDateTime("dd/mm/yyyy", novo));
    vcl::UserClick(j.B_Grava);
    for (const auto& d : dialogos.Shown()) vistos.push_back(d.text);
    EXPECT_NE(f.ModalResult(), vcl::mrNone) << ::testing::PrintToString(vistos);
    if (f.ModalResult() == vcl::mrNone) {
      j.Cancela();
      f.SetModalResult(vcl::mrCancel);
    }
  });
  vcl::UserClick(lista->B_Altera);
  lista->Free();
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_PAGAR"
                                 " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                           {{"K", chave}})
                .AsDateTime(),
            novo);
}

}  // namespace
