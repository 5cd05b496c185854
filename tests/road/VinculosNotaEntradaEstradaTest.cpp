// The README's road "Inbound note links" on the demo the host creates: the inbound notes' list
// from the host's menu, each note the road names opened with "&Altera" on its tab, and the link
// the clerk makes there: the CT-e note covering a purchase, a note referencing the supplier's
// CT-e, a producer's paper note and a cattle receipt, and the expense note's invoice line. The
// numbers and the values shown come from the README's row.
#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Frete_Novo.h"
#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/road/ListaEntradaMenu.h"
#include "tests/support/Roteiros.h"

namespace {

using TDialogoReferenciaEstrada = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

class VinculosEstrada : public NotasEntradaTest {
 protected:
  VinculosEstrada() : r(testsupport::Roteiro("Inbound note links")) {
    lista = ListaEntradaDoMenu(menu, static_cast<int>(r.Numero("company")));
  }

  // The README's description of a segment's one value ("FRIGOMAQ's, 830,00").
  std::string Descricao(const std::string& rotulo) {
    const std::string t = r.Texto(rotulo);
    const size_t a = t.find('('), b = t.rfind(')');
    return a == std::string::npos || b == std::string::npos ? "" : t.substr(a + 1, b - a - 1);
  }
  // The amounts a description gives ("12.000,00, its freight 350,00": 12000 and 350).
  static std::vector<double> Valores(const std::string& descricao) {
    std::vector<double> v;
    static const std::regex valor("[0-9][0-9.]*,[0-9][0-9]");
    for (std::sregex_iterator i(descricao.begin(), descricao.end(), valor), fim; i != fim; ++i) {
      std::string s = i->str();
      s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
      s[s.find(',')] = '.';
      v.push_back(std::stod(s));
    }
    return v;
  }
  // A dialog of the clerk's path: `f` works it; left without saving unless `f` closed it.
  template <class T>
  void Dialogo(const char* nome, const std::function<void(T&)>& f) {
    dialogos.Modal(nome, [f](vcl::TForm& form) {
      auto& t = dynamic_cast<T&>(form);
      f(t);
      if (t.ModalResult() != vcl::mrNone) return;
      t.Cancela();
      t.SetModalResult(vcl::mrCancel);
    });
  }
  // The shared search answered: the row whose column `coluna` reads `escolha`, picked.
  void Pesquisa(int coluna, std::int64_t escolha) {
    dialogos.Modal("F_PesquisaGlobal5", [coluna, escolha](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      ASSERT_TRUE(q.Locate(q.Fields()[coluna]->FieldName(), rtl::Variant(escolha))) << escolha;
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
  }
  // The note's "Documentos Relacionados" tab, "Adiciona registro " with the dialog worked by
  // `f`, and the one row the tab then lists handed to `olha`.
  void Referencia(const std::string& rotulo,
                  const std::function<void(TDialogoReferenciaEstrada&)>& f,
                  const std::function<void(data::TQuery&)>& olha) {
    NoDetalhe(r.Numero(rotulo), [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible());
      ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsDocumentosRelacionados));
      Dialogo<TDialogoReferenciaEstrada>("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo",
                                         [&](TDialogoReferenciaEstrada& t) {
                                           f(t);
                                           vcl::UserClick(t.B_Grava);
                                           EXPECT_NE(t.ModalResult(), vcl::mrNone);
                                         });
      ASSERT_EQ(d.b_addDocumentosRelacionados->Caption(), "Adiciona registro ");
      vcl::UserClick(d.b_addDocumentosRelacionados);
      ASSERT_EQ(d.q_DocumentosRelacionados->RecordCount(), 1);
      olha(*d.q_DocumentosRelacionados);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  }

  const testsupport::TRoteiro& r;
  std::unique_ptr<testsupport::MenuHost> menu;
};

// The CT-e note covers FRIGOMAQ's purchase: on "Rateio de Frete", "&Adicionar", the
// supplier's code and the note's number, "&Grava"; the tab lists the note with its total.
TEST_F(VinculosEstrada, TheCTeNoteCoversThePurchase) {
  ASSERT_NE(lista, nullptr);
  const std::int64_t coberta = r.Numero("covered note");
  NoDetalhe(r.Numero("CT-e note"), [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.TabSheetFrete->TabVisible());
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetFrete));
    Dialogo<TF_Nota_Entrada_Frete_Novo>("F_Nota_Entrada_Frete_Novo",
                                        [&](TF_Nota_Entrada_Frete_Novo& t) {
                                          Digita(t.DBEdit1, std::to_string(r.Numero("supplier")));
                                          Digita(t.DBEdit2, std::to_string(coberta));
                                          vcl::UserClick(t.B_Grava);
                                          EXPECT_NE(t.ModalResult(), vcl::mrNone);
                                        });
    ASSERT_EQ(d.B_Adiciona_Nota->Caption(), "&Adicionar");
    vcl::UserClick(d.B_Adiciona_Nota);
    ASSERT_EQ(d.Q_Frete_Nota->RecordCount(), 1);
    EXPECT_EQ(d.Q_Frete_Nota->FieldByName("NOTA_ENTRADA")->AsInteger(), coberta);
    EXPECT_EQ(std::vector<double>{d.Q_Frete_Nota->FieldByName("VALOR_TOTAL")->AsFloat()},
              Valores(Descricao("covered note")));
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

// The note referencing a CT-e takes the supplier's CT-e picked in its search.
TEST_F(VinculosEstrada, TheReferenceNoteTakesTheSuppliersCTe) {
  ASSERT_NE(lista, nullptr);
  const std::int64_t cte = r.Numero("the supplier's CT-e");
  Referencia(
      "CT-e reference note",
      [&](TDialogoReferenciaEstrada& t) {
        Pesquisa(1, cte);
        vcl::UserClick(t.spbBuscaCTe);
        EXPECT_EQ(t.Linha().FieldByName("NUMERO_DOCUMENTO")->AsInteger(), cte);
      },
      [&](data::TQuery& q) {
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO")->AsString(), "CT-e");
        EXPECT_EQ(std::vector<double>{q.FieldByName("VALOR_TOTAL")->AsFloat()},
                  Valores(Descricao("the supplier's CT-e")));
      });
}

// The producer note takes the paper note the clerk types, of the note's producer.
TEST_F(VinculosEstrada, TheProducerNoteTakesThePaperNoteTyped) {
  ASSERT_NE(lista, nullptr);
  const std::string serie = Descricao("paper note typed");
  ASSERT_EQ(serie.rfind("series ", 0), 0u) << serie;
  Referencia(
      "producer note",
      [&](TDialogoReferenciaEstrada& t) {
        Digita(t.edtNumeroNP, std::to_string(r.Numero("paper note typed")));
        Digita(t.edtSerieNP, serie.substr(7));
      },
      [&](data::TQuery& q) {
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO")->AsString(), "Nota Fiscal Produtor");
        EXPECT_EQ(q.FieldByName("CLIENTE_FORNECEDOR")->AsString(), Descricao("producer"));
      });
}

// The cattle-receipt note takes the producer's note found by the producer's code, with its
// receipt's freight.
TEST_F(VinculosEstrada, TheCattleReceiptNoteTakesTheProducersNote) {
  ASSERT_NE(lista, nullptr);
  const std::int64_t nota = r.Numero("producer's note");
  Referencia(
      "cattle-receipt note",
      [&](TDialogoReferenciaEstrada& t) {
        ASSERT_EQ(t.pc_Notas->ActivePage(), t.TabNFP);
        Digita(t.edtFornecedorRG, std::to_string(r.Numero("producer")));
        EXPECT_EQ(t.Linha().FieldByName("DESCRICAO_FORNECEDOR")->AsString(), Descricao("producer"));
        Pesquisa(1, nota);
        vcl::UserClick(t.BT_NFP);
      },
      [&](data::TQuery& q) {
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO")->AsString(), "Recebimento");
        EXPECT_EQ((std::vector<double>{q.FieldByName("VALOR_TOTAL")->AsFloat(),
                                       q.FieldByName("VALOR_FRETE")->AsFloat()}),
                  Valores(Descricao("producer's note")));
      });
}

// The expense note shows its invoice line and the tab's sum; leaving it with part of its total
// spread asks first.
TEST_F(VinculosEstrada, TheExpenseNoteShowsItsInvoiceLine) {
  ASSERT_NE(lista, nullptr);
  NoDetalhe(r.Numero("expense note"), [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.TabInvoice->TabVisible());
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabInvoice));
    data::TQuery& q = *d.Q_NotaEntradaInvoice;
    ASSERT_EQ(q.RecordCount(), 1);
    const std::string invoice = r.Texto("invoice");
    EXPECT_EQ(q.FieldByName("NUMERO_INVOICE")->AsString(), invoice.substr(0, invoice.find(" (")));
    EXPECT_EQ(std::vector<double>{q.FieldByName("VALOR")->AsFloat()},
              Valores(Descricao("invoice")));
    // The tab's sum, of the note's total.
    EXPECT_EQ(d.viewInvoice->FooterSummaryText(0), Descricao("invoice"));
    EXPECT_EQ(std::vector<double>{d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat()},
              Valores(Descricao("expense note")));
    // Left with part of the total spread, the window asks first.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                    "Deseja continuar?");
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
}

}  // namespace
