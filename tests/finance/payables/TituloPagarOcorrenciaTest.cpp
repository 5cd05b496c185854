// Occurrences of a payable: the complement each type asks for, the checks before a save, the
// title changed by the database and shown again, and who may delete what in which order.
#include <gtest/gtest.h>

#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarDetalheFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class OcorrenciaTituloPagar : public DetalheTituloPagarTest {
 protected:
  OcorrenciaTituloPagar() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1");
    struct Tipo {
      int id;
      const char* descricao;
      int complemento;
      const char* tipo;
      const char* campo;
      int atualiza, permitida;
    };
    for (const Tipo& t :
         {Tipo{1, "Aviso do fornecedor", 0, "", "", 0, 1},
          Tipo{2, "Número corrigido", 1, "C", "U", 0, 1},
          Tipo{3, "Vencimento prorrogado", 1, "D", "V", 1, 1},
          Tipo{4, "Negociação", 1, "T", "", 0, 1}, Tipo{5, "Bloqueio jurídico", 1, "T", "", 0, 0},
          Tipo{6, "Sem complemento", 1, "C", "G", 0, 1}})
      Exec(
          "INSERT INTO ZELTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO,"
          " TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO, PERMITIDA)"
          " VALUES (:I, :D, :C, :T, :M, :A, :P)",
          {{"I", t.id},
           {"D", std::string(t.descricao)},
           {"C", t.complemento},
           {"T", *t.tipo ? rtl::Variant(std::string(t.tipo)) : rtl::Variant()},
           {"M", *t.campo ? rtl::Variant(std::string(t.campo)) : rtl::Variant()},
           {"A", t.atualiza},
           {"P", t.permitida}});
    titulo = Titulo({.numero = "OC-7", .valor = 250});
  }
  using Passo = std::function<void(TF_Titulo_Pagar_Detalhe_Ocorrencia&)>;
  // "Adiciona" of the tab; `passo` fills the dialog; what it leaves unsaved is given up.
  void Adiciona(TF_Titulo_Pagar_Detalhe& j, Passo passo) {
    dialogos.Modal("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](vcl::TForm& f) {
      auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(f);
      passo(o);
      if (f.ModalResult() != vcl::mrNone) return;
      if (o.Linha().Editing()) o.Linha().Cancel();
      o.Linha().CancelUpdates();
      f.SetModalResult(vcl::mrCancel);
    });
    if (j.PageControl1->ActivePage() != j.TabOcorrencias) {
      ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabOcorrencias));
    }
    vcl::UserClick(j.b_AdicionaOcorrencia);
  }
  // The clerk clicks the occurrence's row in the tab's grid.
  static void Clica(TF_Titulo_Pagar_Detalhe& j, int id, int coluna = 0) {
    if (j.PageControl1->ActivePage() != j.TabOcorrencias) {
      ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabOcorrencias));
    }
    for (int i = 0; i < j.dbg_Ocorrencia->RowCount(); ++i)
      if (j.dbg_Ocorrencia->CellText(i, 0) == std::to_string(id))
        return j.dbg_Ocorrencia->UserClickCell(i, coluna);
    ADD_FAILURE() << "a ocorrência " << id << " não está na grade";
  }
  void Ocorrencia(int id, int tipo, double criada, const char* complemento = ".",
                  const char* observacao = "") {
    Exec(
        "INSERT INTO ZELTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
        "SEQUENCIAL_TITULO_PAGAR,"
        " ID_OCORRENCIA_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"
        " VALUES (:I, :K, :T, :D, 'MSILVA', :C, :O, :D)",
        {{"I", id},
         {"K", titulo},
         {"T", tipo},
         {"D", hoje + criada},
         {"C", std::string(complemento)},
         {"O", std::string(observacao)}});
  }
  int Quantas() {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_OCORRENCIA"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                                   {{"K", titulo}})
                                .AsInteger());
  }
  std::int64_t titulo = 0;
};

TEST_F(OcorrenciaTituloPagar, EachTypeProposesItsComplement) {
  struct Caso {
    const char* codigo;
    const char* complemento;
    bool editavel;
    const char* mascara;
  };
  const Caso casos[] = {
      {"1", ".", false, ""}, {"2", "OC-7", true, ""}, {"3", "", true, "!99/99/0000;0;"},
      {"4", "", true, ""},   {"6", ".", false, ""},
  };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.codigo);
      Adiciona(j, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
        EXPECT_FALSE(o.DBDateEdit1->Enabled());
        EXPECT_DOUBLE_EQ(o.Linha().FieldByName("DATA")->AsFloat(), hoje.Value);
        Digita(o.DBEdit1, c.codigo, o.DBMemo1);
        EXPECT_EQ(o.Linha().FieldByName("COMPLEMENTO")->AsString(), c.complemento);
        EXPECT_EQ(o.AdrockMaskEdit1->Enabled(), c.editavel);
        EXPECT_EQ(o.AdrockMaskEdit1->EditMask(), c.mascara);
        EXPECT_FALSE(o.lblDescricao->Caption().empty());
      });
    }
  });
  EXPECT_EQ(Quantas(), 0);
}

TEST_F(OcorrenciaTituloPagar, ASaveNeedsPermissionAndAComplement) {
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Adiciona(j, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
      dialogos.Expect(
          DialogKind::MessageDlg, vcl::mrOk,
          "Operação não permitida! Usuário: \"MSILVA\", não tem permissão na oocorrencia a"
          " pagar: \"Bloqueio jurídico\".  Por favor, verifique!");
      Digita(o.DBEdit1, "5", o.DBMemo1);
      EXPECT_TRUE(o.DBEdit1->Focused()) << "a ocorrência recusada segura o campo";
      Digita(o.DBEdit1, "4", o.DBMemo1);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Por Favor informe o Complemento!");
      vcl::UserClick(o.B_Grava);
      EXPECT_EQ(o.ModalResult(), vcl::mrNone);
      vcl::UserTypeChars(o.AdrockMaskEdit1, "acordo de 3 parcelas");
      maos::Sobre(o.DBMemo1, "Combinado com o financeiro do fornecedor.");
      testsupport::Screenshot(o, "titulo_pagar_detalhe_ocorrencia");
      vcl::UserClick(o.B_Grava);
      EXPECT_NE(o.ModalResult(), vcl::mrNone);
    });
    EXPECT_EQ(j.Q_HistoricoOcorrencia->RecordCount(), 1);
    EXPECT_EQ(j.Lista().texto_log.rfind("Chave: " + std::to_string(titulo) + "; Emissao: ", 0), 0u);
    EXPECT_NE(j.Lista().texto_log.find(
                  "; Valor: 250,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1"),
              std::string::npos)
        << j.Lista().texto_log;
    // The note opens in full from its column.
    std::string mostrado;
    dialogos.Modal("F_Titulo_Pagar_Ocorrencia", [&](vcl::TForm& f) {
      mostrado = dynamic_cast<TF_Titulo_Pagar_Ocorrencia&>(f).mObservacao->Text();
      f.SetModalResult(vcl::mrOk);
    });
    EXPECT_EQ(j.PageControl1->ActivePage(), j.TabOcorrencias);
    testsupport::Screenshot(j, "titulo_pagar_detalhe_ocorrencias");
    Clica(j, j.Q_HistoricoOcorrencia->FieldByName("ID_HISTORICO_OCORRENCIA")->AsInteger(), 6);
    EXPECT_EQ(rtl::Trim(mostrado), "Combinado com o financeiro do fornecedor.");
  });
  EXPECT_EQ(
      Scalar("SELECT COMPLEMENTO || '/' || USUARIO FROM ZELTA_FIN.HISTORICO_OCORRENCIA").AsString(),
      "acordo de 3 parcelas/MSILVA");
}

TEST_F(OcorrenciaTituloPagar, ATitleChangingOccurrenceIsShownWithTheDatabasesChange) {
  const rtl::TDateTime novo = hoje + 40;
  const std::string data = rtl::FormatDateTime("dd/mm/yyyy", novo);
  std::string digitos;
  for (char ch : data)
    if (ch != '/') digitos += ch;
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    Adiciona(j, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
      Digita(o.DBEdit1, "3", o.DBMemo1);
      vcl::UserTypeChars(o.AdrockMaskEdit1, digitos);
      EXPECT_EQ(o.AdrockMaskEdit1->EditText(), data);
      EXPECT_EQ(o.Linha().FieldByName("COMPLEMENTO")->AsString(), data);
      vcl::UserClick(o.B_Grava);
      EXPECT_NE(o.ModalResult(), vcl::mrNone);
    });
    EXPECT_DOUBLE_EQ(j.Num("DATA_VENCIMENTO"), novo.Value);
    EXPECT_TRUE(j.Editando());
    EXPECT_EQ(j.Q_HistoricoOcorrencia->RecordCount(), 1);
  });
  EXPECT_DOUBLE_EQ(
      Scalar(
          "SELECT DATA_VENCIMENTO FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
          {{"K", titulo}})
          .AsFloat(),
      novo.Value);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN").AsInteger(), 0);
}

TEST_F(OcorrenciaTituloPagar, DeletionFollowsRightsOriginAndOrder) {
  Ocorrencia(11, 3, -3, "01/01/2030");
  Ocorrencia(12, 3, -1, "02/01/2030");
  Ocorrencia(13, 1, -2);
  Ocorrencia(14, 4, -4, "(CVF)", "(CVF) vencimento em dia fixo");
  Exec(
      "UPDATE ZELTA_FIN.HISTORICO_OCORRENCIA SET SEQUENCIAL_NOTA_ENTRADA = 5, ORIGEM = 'A'"
      " WHERE ID_HISTORICO_OCORRENCIA = 14");
  Exec(
      "INSERT INTO ZELTA_FIN.OCORRENCIA_LOGISTICA (ID_OCORRENCIA_LOGISTICA, "
      "ID_HISTORICO_OCORRENCIA)"
      " VALUES (77, 13)");
  struct Caso {
    const char* nome;
    int linha;
    const char* mensagem;
    bool pergunta;  // the refusal comes with the delete itself, after its question
    bool exclui;
  };
  const Caso casos[] = {
      {"regra de dia fixo", 14, "gerada automaticamente conforme Regra de Vencimento em dias Fixo",
       true, false},
      {"a mais antiga das que alteram o título", 11, "Exclusão Não Permitida!", true, false},
      {"logística", 13, "pertence a Ocorrência de Logística (77)", false, false},
      {"a última das que alteram o título", 12, "", true, true},
      {"agora a anterior", 11, "", true, true},
  };
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Clica(j, c.linha);
      ASSERT_EQ(j.Q_HistoricoOcorrencia->FieldByName("ID_HISTORICO_OCORRENCIA")->AsInteger(), c.linha);
      if (c.pergunta)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
      if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(j.b_ExcluiOcorrencia);
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_OCORRENCIA WHERE "
                       "ID_HISTORICO_OCORRENCIA = :I",
                       {{"I", c.linha}})
                    .AsInteger(),
                c.exclui ? 0 : 1);
    }
  });
  // Without the right, nothing may go.
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0");
  lista->Free();
  lista = nullptr;
  Altera(titulo, [&](TF_Titulo_Pagar_Detalhe& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário não possui permissão para excluir a Ocorrência !");
    ASSERT_TRUE(j.PageControl1->UserSelectTab(j.TabOcorrencias));
    vcl::UserClick(j.b_ExcluiOcorrencia);
  });
  EXPECT_EQ(Quantas(), 2);
}

}  // namespace
