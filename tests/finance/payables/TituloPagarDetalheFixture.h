#pragma once
// The payable detail window as its callers open it: the inbound invoice adding or altering a
// due date, the returns wizard inserting a title, and the list's alteration entry; the window's
// work is a step run while it is shown.
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarFixture.h"

// The modality window's barcode-field grid as "COLUMN=value" lines, in its order.
inline std::vector<std::string> LinhasGradeBoleto(TF_Titulo_Pagar_Detalhe_Modalidade& m) {
  std::vector<std::string> linhas;
  if (!m.Q_Grid->Active()) return linhas;
  for (m.Q_Grid->First(); !m.Q_Grid->Eof(); m.Q_Grid->Next())
    linhas.push_back(m.Q_Grid->FieldByName("NOME_CAMPO")->AsString() + "=" +
                     m.Q_Grid->FieldByName("VALOR_CAMPO")->AsString());
  return linhas;
}

// The inbound-invoice detail window with one note as its current row.
class NotaAberta : public TJanelaNotaEntradaDetalhe {
 public:
  NotaAberta(data::TDatabase& db, std::int64_t nota, std::string acao) : q(&db), acao_(std::move(acao)) {
    q.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
  }
  data::TDataSet* MainTable() override { return &q; }
  std::string flag() const override { return acao_; }
  std::string InsereDataVencimentoTitulo() const override { return "S"; }
  data::TQuery q;

 private:
  std::string acao_;
};

class DetalheTituloPagarTest : public TituloPagarTest {
 protected:
  using Passo = std::function<void(TF_Titulo_Pagar_Detalhe&)>;

  DetalheTituloPagarTest() {
    RegistraTituloPagarDetalhe();
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_ACADEMICO = 1, MOEDA_ESTRANGEIRA1 = 2,"
         " MASCARA_CNPJ = '99.999.999/9999-99', MASCARA_CPF = '999.999.999-99'");
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, ALTERAR_DISTRIBUICAO = 1");
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET ID_PARAMETRO = 1 WHERE CODIGO_EMPRESA = 1");
  }
  ~DetalheTituloPagarTest() override { F_Nota_Entrada_Detalhe_Novo = nullptr; }

  TF_Titulo_Pagar_Detalhe& Janela() { return *TituloPagarDetalheAtual(); }
  data::TQuery& Q() { return *Lista()->Q_TituloPagar; }

  // What the step leaves open is cancelled, and the window closes.
  void AoMostrar(Passo passo) {
    dialogos.Modal("F_Titulo_Pagar_Detalhe", [this, passo](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(f);
      passo(j);
      if (f.ModalResult() != vcl::mrNone) return;
      if (Q().Active() && Q().Editing()) Q().Cancel();
      Q().CancelUpdates();
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // The list's alteration entry on a stored title (the inbound invoice's steps first when
  // `nota` is set).
  void Altera(std::int64_t chave, Passo passo, bool fechada = false, NotaAberta* nota = nullptr) {
    Abre(static_cast<double>(chave), 0);
    ASSERT_FALSE(Q().IsEmpty());
    if (nota) {
      F_Nota_Entrada_Detalhe_Novo = nota;
      Janela().B_Novo->SetVisible(false);
      Janela().Novo1->SetEnabled(false);
      Janela().RG_Origem_->SetEnabled(false);
      Janela().v_nota_entrada_fechado = fechada;
    }
    // Messages of the show itself come before the window's step in the script.
    if (aoMostrar) aoMostrar();
    aoMostrar = nullptr;
    AoMostrar(std::move(passo));
    vcl::UserClick(lista->B_Altera);
    F_Nota_Entrada_Detalhe_Novo = nullptr;
  }
  // A new due date of an inbound invoice.
  void NovoDaNota(std::int64_t nota, Passo passo) {
    NotaAberta janela(db(), nota, "Adiciona");
    F_Nota_Entrada_Detalhe_Novo = &janela;
    Abre(-1, 0);
    lista->titulo = true;
    Q().Insert();
    Janela().SetAtivaOuDesativa(1);
    Janela().B_Novo->SetVisible(false);
    Janela().Novo1->SetEnabled(false);
    Janela().RG_Origem_->SetEnabled(false);
    AoMostrar(std::move(passo));
    Janela().ShowModal();
    F_Nota_Entrada_Detalhe_Novo = nullptr;
  }
  // A title of the returns wizard.
  void NovoDaDevolucao(Passo passo) {
    Abre(-1, 0);
    lista->utiliza_devolucao = 1;
    lista->v_EmpresaDevolucao = 1;
    lista->v_ClienteDevolucao = 10;
    lista->v_ValorDevolucao = 321.5;
    Janela().b_parcela()->SetEnabled(false);
    Q().Insert();
    Janela().SetAtivaOuDesativa(1);
    AoMostrar(std::move(passo));
    Janela().ShowModal();
  }
  std::int64_t Nota(std::int64_t n, rtl::Variant entrada = {}) {
    Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " CODIGO_FORNECEDOR, VALOR_TOTAL, NOTA_ENTRADA, ESPECIE, ORIGEM, DATA_ENTRADA)"
         " VALUES (:N, 1, 10, 800, 5150, 'NFE', 'M', :D)",
         {{"N", n}, {"D", entrada}});
    return n;
  }
  void Muda(std::int64_t chave, const std::string& sets) {
    Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET " + sets + " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
         {{"K", chave}});
  }
  // Typed over the field's text and left by a click on the next control.
  static void Digita(vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
    maos::Sobre(e, texto);
    vcl::UserClick(proximo);
  }


 public:
  // Can the clerk change it: enabled, and for an edit also not read-only.
  static bool Editavel(vcl::TControl* c) {
    if (!c->Enabled()) return false;
    if (auto* e = dynamic_cast<vcl::TCustomEdit*>(c)) return !e->ReadOnly();
    if (auto* m = dynamic_cast<vcl::TCustomMemo*>(c)) return !m->ReadOnly();
    if (auto* b = dynamic_cast<vcl::TDBComboBox*>(c)) return !b->ReadOnly();
    return true;
  }

 protected:
  std::function<void()> aoMostrar;
  testsupport::ScriptedDialogs dialogos;
};
