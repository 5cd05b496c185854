// The load billing detail driven as a clerk does, from "F&echamento" of the billing window:
// transport data, item quantities and weights under the clients' credit, weighing, closing
// and reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "frame/forms/C_Senha.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/vcl/TextFit.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TeclaSistema.h"
#include "tests/support/TeclaSistema.h"

namespace {

using vcl::DialogKind;
using Janela = TF_Faturamento_Detalhe_Romaneio;

constexpr std::int64_t kAguardandoLacre = 12;  // company 1's demo load still without its seal

class DetalheRomaneio : public FaturamentoTest {
 protected:
  DetalheRomaneio() { RegistraFaturamentoDetalheRomaneio(); }
  ~DetalheRomaneio() override { RegistraDetalheRomaneio({}); }

  // The load ticked in the billing list and opened by "F&echamento"; `passos` works in the
  // detail as the clerk would and leaves it with "Sair" unless it closed it.
  void Detalhe(std::int64_t romaneio, const std::function<void(Janela&)>& passos) {
    if (!janela) Abre();
    PeriodoDoDia(DiasAtras(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
      auto& d = static_cast<Janela&>(f);
      passos(d);
      // Leaving with "Sair": typed values left unsaved are dropped.
      if (f.ModalResult() == vcl::mrNone && d.RomaneioAlterado())
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Dados alterados.");
      if (f.ModalResult() == vcl::mrNone) vcl::UserClick(d.B_Sair);
    });
    vcl::UserClick(janela->b_fechamento);
  }
  int DiasAtras(std::int64_t romaneio) {
    return static_cast<int>(
        hoje - rtl::DateOf(Scalar("SELECT DATA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO "
                                  "= :R",
                                  {{"R", romaneio}})
                               .AsDateTime()));
  }
  // A load of the demo, by its observation.
  std::int64_t CargaDemo(const std::string& observacao) {
    return Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE OBSERVACOES = :O",
                  {{"O", observacao}})
        .AsInteger();
  }
  std::string Banco(const std::string& coluna, std::int64_t romaneio) {
    return Texto("SELECT " + coluna + " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", romaneio}});
  }
  // The dialog shown whose text has `parte`.
  vcl::ShownDialog Mostrado(const std::string& parte) {
    for (const vcl::ShownDialog& d : dialogos.Shown())
      if (d.text.find(parte) != std::string::npos) return d;
    ADD_FAILURE() << "\"" << parte << "\" was not shown";
    return {};
  }
  // Answers the closing question and, when given, the refusal that follows.
  void Fecha(Janela& d, const char* recusa = nullptr) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja fechar o Romaneio? ");
    if (recusa) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, recusa);
    vcl::UserClick(d.btnEncerrar);
  }
};

TEST_F(DetalheRomaneio, TheClerkTypesTheSealAndClosesTheLoadForBilling) {
  Detalhe(kAguardandoLacre, [&](Janela& d) {
    EXPECT_TRUE(d.Showing());
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
    EXPECT_TRUE(d.TabPedidoSemLeitor->TabVisible());
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 3);
    testsupport::Screenshot(d, "DetalheRomaneio_Aberto");
    vcl::UserTypeChars(d.DBEdit6, "LC-0045911");
    Fecha(d);
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    testsupport::Screenshot(d, "DetalheRomaneio_Fechado");
  });
  EXPECT_EQ(Banco("NUMERO_LACRE || '/' || USUARIO_LIBERACAO_FATURAMENTO", kAguardandoLacre),
            "LC-0045911/MSILVA");
  EXPECT_EQ(Situacoes()[kAguardandoLacre], "A");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// A load of its own: modality 9 (no transport rules), no seal, one order of one reader-less
// item (10 units of 10 kg at 5.00 the kilo).
class CargaPropria : public DetalheRomaneio {
 protected:
  void SetUp() override {
    NovoRomaneio r;
    r.lacre = nullptr;
    r.modalidade = 9;
    romaneio = Romaneio(r);
    pedido = Pedido(romaneio);
    item = Scalar(
               "SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO WHERE "
               "SEQUENCIAL_PEDIDO = :P",
               {{"P", pedido}})
               .AsInteger();
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = 10 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
  }
  std::string Item(const std::string& coluna) {
    return Texto("SELECT " + coluna +
                     " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO "
                     "= :I",
                 {{"I", item}});
  }
  // Types into the item's cell and leaves the row, as the event loop runs it.
  void Digita(Janela& d, const char* coluna, const std::string& valor) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int c = 0;
    while (v->VisibleColumns(c)->FieldName != coluna) ++c;
    int linha = 0;
    while (v->IsGroupRow(linha)) ++linha;
    // Enter writes the value, and the window posts the item at once.
    EXPECT_TRUE(v->UserEditCell(linha, c, valor)) << v->ErrorText();
  }
  static int ColunaItens(Janela& d, const std::string& campo) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int c = 0;
    while (v->VisibleColumns(c)->FieldName != campo) ++c;
    return c;
  }
  void Lacre(Janela& d, const std::string& lacre) {
    vcl::UserTypeChars(d.DBEdit6, lacre);
  }

  std::int64_t romaneio = 0, pedido = 0, item = 0;
};

TEST_F(DetalheRomaneio, TheHeaderPanelsTakeTheWidthOfTheWindow) {
  Detalhe(kAguardandoLacre, [&](Janela& d) {
    auto cheio = [&](int estreita) {
      const int direita = d.pnlPainelDados->ClientWidth() - 4;
      for (vcl::TControl* p : {static_cast<vcl::TControl*>(d.PanelNumeroRomaneio),
                               static_cast<vcl::TControl*>(d.PanelSetorEntrega),
                               static_cast<vcl::TControl*>(d.Panel5)})
        EXPECT_EQ(p->Left() + p->Width(), direita) << p->Name();
      EXPECT_EQ(d.Panel1->Left() + d.Panel1->Width(), direita - estreita);
    };
    d.SetWindowState(vcl::wsNormal);
    d.SetClientWidth(1180);
    const int normal = d.pnlPainelDados->ClientWidth();
    cheio(0);
    testsupport::Screenshot(d, "DetalheRomaneio_Normal");
    d.SetClientWidth(1700);
    ASSERT_GT(d.pnlPainelDados->ClientWidth(), normal);
    cheio(0);
    d.ExibeSeloFiscal(true);
    cheio(22);
    testsupport::Screenshot(d, "DetalheRomaneio_LargoSeloFiscal");
    d.ExibeSeloFiscal(false);
    cheio(0);
    d.SetWindowState(vcl::wsMaximized);
    cheio(0);
    testsupport::Screenshot(d, "DetalheRomaneio_Maximizado");
  });
}

// Each value typed in the item list is written at once, and "Valor Total" under the list
// follows it; back in the billing list the load is still ticked for what comes next.
TEST_F(CargaPropria, TheTotalFollowsEachTypedValueAndTheLoadStaysTicked) {
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.lblValorTotal->Caption(), "50,00");
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int linha = 0;
    while (v->IsGroupRow(linha)) ++linha;
    auto digita = [&](const char* coluna, const char* valor) {
      vcl::Application->Dispatch(&d, [&] {
        EXPECT_TRUE(v->UserEditCell(linha, ColunaItens(d, coluna), valor)) << v->ErrorText();
      });
      vcl::Application->ProcessMessages();
    };
    digita("QUANTIDADE_EXPEDIDO", "12");
    digita("QUANTIDADE_PESO", "12");
    EXPECT_EQ(d.lblValorTotal->Caption(), "60,00");
    EXPECT_EQ(Item("QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO"), "12/12");
  });
  ASSERT_TRUE(janela->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)));
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger(), 1);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Each item row carries its order's total and the load's totals over the rows the list shows:
// an item boarded by the reader and a cancelled order count in neither. Two items of one
// product come in the order they were entered.
TEST_F(CargaPropria, EachRowCarriesItsOrdersAndTheLoadsTotalsOfTheRowsShown) {
  auto item = [&](std::int64_t p, const char* modo, double peso, const rtl::Variant& bruto,
                  double unitario) {
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
        " QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO)"
        " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 1, 1, 1, :PESO, :BRUTO, :M, 1,"
        " :V)",
        {{"P", p},
         {"PROD", Produto()},
         {"PESO", peso},
         {"BRUTO", bruto},
         {"M", std::string(modo)},
         {"V", unitario}});
  };
  item(pedido, "B", 2.5, 3.0, 4.005);  // 10.01 after the cent
  const std::int64_t segundo = Pedido(romaneio);
  item(segundo, "L", 7, 8.0, 100);  // boarded by the reader
  const std::int64_t cancelado = Pedido(romaneio, "C");
  item(cancelado, "B", 1, 1.0, 1);
  Detalhe(romaneio, [&](Janela& d) {
    struct Esperado {
      std::int64_t pedido;
      double item, doPedido;
    };
    const Esperado esperados[] = {{pedido, 50, 60.01}, {pedido, 10.01, 60.01}, {segundo, 50, 50}};
    data::TQuery& q = *d.Q_Item_Pedido;
    ASSERT_EQ(q.RecordCount(), 3);
    q.First();
    for (const Esperado& e : esperados) {
      SCOPED_TRACE(q.RecNo());
      EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), e.pedido);
      EXPECT_NEAR(q.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->AsFloat(), e.item, 1e-9);
      EXPECT_NEAR(q.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat(), e.doPedido, 1e-9);
      EXPECT_NEAR(q.FieldByName("VALOR_TOTAL")->AsFloat(), 110.01, 1e-9);
      EXPECT_NEAR(q.FieldByName("QUANTIDADE_QUILOS")->AsFloat(), 22.5, 1e-9);
      EXPECT_NEAR(q.FieldByName("QUANTIDADE_QUILOS_BRUTO")->AsFloat(), 3, 1e-9);
      q.Next();
    }
    EXPECT_EQ(d.lblValorTotal->Caption(), "110,01");
  });
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Which items the list shows, by where the load and its orders ship from: a load or an order
// shipped from a warehouse lists the items boarded by the reader too, any other only those
// boarded without it; a billed order's items never. Each row carries its order's sum and the
// load's sums over the rows shown; the total under the list leaves the reader's items out.
TEST_F(CargaPropria, TheItemsListedAndTheirSumsFollowWhereTheLoadAndItsOrdersShipFrom) {
  struct Caso {
    const char* carga;   // the load's LOCAL_EXPEDICAO
    const char* pedido;  // the reader order's
    double leitor;       // the reader item's value in the list, 0 when it is not listed
  };
  const Caso casos[] = {{"L", nullptr, 0}, {"L", "A", 70}, {"M", nullptr, 70}, {"A", nullptr, 70}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.carga) + "/" + (c.pedido ? c.pedido : "-"));
    NovoRomaneio r;
    r.lacre = nullptr;
    r.modalidade = 9;
    const std::int64_t carga = Romaneio(r);
    const std::int64_t semLeitor = Pedido(carga);
    const std::int64_t comLeitor = Pedido(carga);
    Pedido(carga, "F");
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L', VALOR_UNITARIO = 7"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", comLeitor}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET LOCAL_EXPEDICAO = :L WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", comLeitor}, {"L", c.pedido ? rtl::Variant(c.pedido) : rtl::Variant()}});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = :L WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", carga}, {"L", std::string(c.carga)}});
    Detalhe(carga, [&](Janela& d) {
      data::TQuery& q = *d.Q_Item_Pedido;
      const int linhas = c.leitor > 0 ? 2 : 1;
      ASSERT_EQ(q.RecordCount(), linhas);
      q.First();
      for (int i = 0; i < linhas; ++i, q.Next()) {
        const double valor = i == 0 ? 50 : c.leitor;
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), i == 0 ? semLeitor : comLeitor);
        EXPECT_NEAR(q.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->AsFloat(), valor, 1e-9);
        EXPECT_NEAR(q.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat(), valor, 1e-9);
        EXPECT_NEAR(q.FieldByName("VALOR_TOTAL")->AsFloat(), 50 + c.leitor, 1e-9);
        EXPECT_NEAR(q.FieldByName("QUANTIDADE_QUILOS")->AsFloat(), 10.0 * linhas, 1e-9);
        EXPECT_EQ(q.FieldByName("MODO_EMBARQUE")->AsString(), i == 0 ? "B" : "L");
      }
      // The total under the list counts the items boarded without the reader only.
      EXPECT_EQ(d.lblValorTotal->Caption(), "50,00");
    });
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// A quantity typed in its cell is written at once; a weight being typed when Esc is pressed is
// given up by its cell alone, the window staying open; the next Esc closes it, nothing typed
// before being lost.
TEST_F(CargaPropria, EscGivesUpTheCellBeingTypedAndThenClosesWithNothingLost) {
  Detalhe(romaneio, [&](Janela& d) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int linha = 0;
    while (v->IsGroupRow(linha)) ++linha;
    vcl::Application->Dispatch(&d, [&] {
      EXPECT_TRUE(v->UserEditCell(linha, ColunaItens(d, "QUANTIDADE_EXPEDIDO"), "12"));
    });
    vcl::Application->ProcessMessages();
    EXPECT_EQ(Item("QUANTIDADE_EXPEDIDO"), "12");
    testsupport::CelulaAtual(d.grdFamiliaGrupo, linha, ColunaItens(d, "QUANTIDADE_PESO"));
    testsupport::DigitaDoSistema(d.grdFamiliaGrupo, "13");
    testsupport::TeclaDoSistema(d, vcl::VK_ESCAPE);
    vcl::Application->ProcessMessages();
    EXPECT_EQ(d.ModalResult(), vcl::mrNone);
    testsupport::TeclaDoSistema(d, vcl::VK_ESCAPE);
    vcl::Application->ProcessMessages();
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Item("QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO"), "12/10");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// A weight the client's credit refuses stays typed in the list, not written; Esc then asks
// about it as the window's close asks about the load ("No" gives it up), instead of closing
// over it.
TEST_F(CargaPropria, EscOverAWeightNotYetWrittenAsksFirst) {
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = 0, BLOQUEIO_LIMITE = 1,"
      " TIPO_LIMITE_PEDIDO = 'P', LIMITE_PEDIDO = 0 WHERE CODIGO_CLIENTE = :C",
      {{"C", Cliente()}});
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  Detalhe(romaneio, [&](Janela& d) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int linha = 0;
    while (v->IsGroupRow(linha)) ++linha;
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    vcl::Application->Dispatch(
        &d, [&] { v->UserEditCell(linha, ColunaItens(d, "QUANTIDADE_PESO"), "30"); });
    ASSERT_EQ(d.Q_Item_Pedido->State(), data::dsEdit);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Dados alterados.");
    testsupport::TeclaDoSistema(d, vcl::VK_ESCAPE);
    vcl::Application->ProcessMessages();
    EXPECT_NE(d.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Item("QUANTIDADE_PESO"), "10");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The tool strip names the weights' import once, on its switch, whose text shows whole; the
// button that runs the armed import stands right after it with its picture and hint, no two
// controls of the strip on the same place.
TEST_F(CargaPropria, TheStripNamesTheWeightsImportOnceOnItsSwitchBeforeItsButton) {
  Detalhe(romaneio, [&](Janela& d) {
    std::vector<std::string> nomeados;
    std::vector<vcl::TControl*> vistos;
    for (vcl::TControl* c : d.ToolBar1->ControlList()) {
      if (!c->Visible()) continue;
      if (c->Caption().find("Importar Pesos") != std::string::npos) nomeados.push_back(c->Name());
      for (vcl::TControl* o : vistos)
        EXPECT_TRUE(c->Left() >= o->Left() + o->Width() || o->Left() >= c->Left() + c->Width())
            << c->Name() << " over " << o->Name();
      vistos.push_back(c);
    }
    EXPECT_EQ(nomeados, std::vector<std::string>{"CheckBox1"});
    EXPECT_EQ(d.CheckBox1->Caption(), "Importar Pesos");
    for (const std::string& cortado : vcl::TextsCutOff(*d.ToolBar1))
      EXPECT_EQ(cortado.find("CheckBox1"), std::string::npos) << cortado;
    EXPECT_TRUE(d.b_ImportaPesos->HasGlyph());
    EXPECT_EQ(d.b_ImportaPesos->Hint(), "Importar os pesos dos arquivos da balança");
    EXPECT_LE(d.CheckBox1->Left() + d.CheckBox1->Width(), d.b_ImportaPesos->Left());
    EXPECT_LE(d.b_ImportaPesos->Left() - (d.CheckBox1->Left() + d.CheckBox1->Width()), 8);
    vcl::UserClick(d.CheckBox1);
    EXPECT_TRUE(d.b_ImportaPesos->Enabled());
    testsupport::Screenshot(d, "DetalheRomaneio_Ferramentas");
  });
}

// The window's menu at a right click: its items and the line between them, no stray "-".
TEST_F(CargaPropria, TheContextMenuShowsItsItemsAndALineBetween) {
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(testsupport::MenuDeContexto(d.Panel_ToolBar),
              (std::vector<std::string>{"&Grava\tCtrl+S", "", "&Sair\tEsc"}));
  });
}

TEST_F(CargaPropria, AnEmptySealStopsTheCloseBeforeAnyItem) {
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
       {{"I", item}});
  Detalhe(romaneio,
          [&](Janela& d) { Fecha(d, "Atenção! É necessário informar o número do lacre!"); });
  EXPECT_EQ(Mostrado("lacre!").type, vcl::mtError);
  EXPECT_EQ(Banco("USUARIO_LIBERACAO_FATURAMENTO", romaneio), "<null>");
}

struct CasoFechamento {
  const char* nome;
  int consiste;        // CONSISTE_EXPED_PESO_LIQUIDO
  double pesoLiquido;  // per unit
  double peso, quantidade;
  const char* recusa;  // the message's end, or nullptr when the close passes
};

class Fechamentos : public CargaPropria, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(Fechamentos, TheItemsAreCheckedBeforeTheLoadIsReleased) {
  const CasoFechamento& c = GetParam();
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET CONSISTE_EXPED_PESO_LIQUIDO = :C WHERE CODIGO_EMPRESA = 1",
       {{"C", c.consiste}});
  Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = :L WHERE SEQUENCIAL_PRODUTO = :P",
       {{"L", c.pesoLiquido}, {"P", Produto()}});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = :W, QUANTIDADE_EXPEDIDO = :Q,"
      " EXPEDIDO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"W", c.peso}, {"Q", c.quantidade}, {"I", item}});
  std::string produto = Texto(
      "SELECT CODIGO_PRODUTO || ' - ' || DESCRICAO FROM ZELTA_VEN.PRODUTO"
      " WHERE SEQUENCIAL_PRODUTO = :P",
      {{"P", Produto()}});
  Detalhe(romaneio, [&](Janela& d) {
    Lacre(d, "LC-77");
    Fecha(d, c.recusa);
    if (c.recusa) {
      EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
    } else {
      EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    }
  });
  if (c.recusa) {
    std::string texto = Mostrado(c.recusa).text;
    if (std::string(c.recusa).find("Prevista") == std::string::npos) {
      EXPECT_EQ(texto.find(produto), texto.size() - produto.size()) << texto;
    }
    EXPECT_EQ(Mostrado(c.recusa).type, vcl::mtError);
    EXPECT_EQ(Banco("USUARIO_LIBERACAO_FATURAMENTO", romaneio), "<null>");
    EXPECT_EQ(Item("EXPEDIDO"), "0");
  } else {
    EXPECT_EQ(Banco("USUARIO_LIBERACAO_FATURAMENTO", romaneio), "MSILVA");
    EXPECT_EQ(Item("EXPEDIDO"), "1");  // boarded without reader: shipped by the close
    EXPECT_EQ(Situacoes()[romaneio], "A");
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Fechamentos,
    ::testing::Values(CasoFechamento{"Completo", 0, 1, 100, 10, nullptr},
                      CasoFechamento{"SemPeso", 0, 1, 0, 10,
                                     "Atenção! Informe o Peso para o Produto "},
                      CasoFechamento{"SemQuantidade", 0, 1, 100, 0,
                                     "Atenção! Informe a Quantidade para o Produto "},
                      CasoFechamento{"PesoLiquidoZero", 1, 0, 100, 10,
                                     "Atenção! Informe o Peso Líquido para o Produto "},
                      CasoFechamento{"UmaUnidadeDeDiferenca", 1, 10.5, 105, 9, nullptr},
                      CasoFechamento{"DuasUnidades", 1, 10.5, 105, 8,
                                     "Quantidade Prevista 10 quantidade informada 8"},
                      CasoFechamento{"PrevistaArredondadaParaCima", 1, 10, 102, 8,
                                     "Quantidade Prevista 11 quantidade informada 8"},
                      CasoFechamento{"SemConferenciaDoPeso", 0, 10, 102, 8, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

// A carrier registered without its document flags: the load still opens, as one whose carrier
// issues no CT-e.
TEST_F(CargaPropria, ACarrierRegisteredWithoutItsFlagsStillOpensTheLoad) {
  const std::int64_t entidade = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ENTIDADE");
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA)"
      " VALUES (:E, 'Transportes Sem Cadastro Ltda', 1)",
      {{"E", entidade}});
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
      " VALUES (77, 'Transportes Sem Cadastro Ltda', :E)",
      {{"E", entidade}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 77 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  bool abriu = false;
  std::string razao;
  Detalhe(romaneio, [&](Janela& d) {
    abriu = d.Showing();
    razao = d.Romaneio_Campo("RAZAO_SOCIAL")->AsString();
  });
  EXPECT_TRUE(abriu);
  EXPECT_EQ(razao, "Transportes Sem Cadastro Ltda");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(CargaPropria, AMissingItemPassesAndIsWrittenCancelled) {
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0, QUANTIDADE_EXPEDIDO = 0"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", item}});
  Detalhe(romaneio, [&](Janela& d) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int c = 0;
    while (v->VisibleColumns(c) != d.colEmFalta) ++c;
    v->UserToggleCheck(1, c);
    EXPECT_EQ(Item("CANCELADO || '/' || ROTULO || '/' || QUANTIDADE"), "1/CANCELADO/0");
    Lacre(d, "LC-78");
    Fecha(d);
  });
  EXPECT_EQ(Item("CANCELADO || '/' || ROTULO || '/' || EXPEDIDO || '/' || QUANTIDADE"),
            "1/CANCELADO/1/0");
  EXPECT_EQ(Banco("USUARIO_LIBERACAO_FATURAMENTO", romaneio), "MSILVA");
}

TEST_F(CargaPropria, ARefusedRowPostLeavesNothingOfTheClose) {
  // Modality 0 without a carrier: the billing window refuses the load row's post.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET CANCELADO = 1, EXPEDIDO = 0"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", item}});
  Detalhe(romaneio, [&](Janela& d) {
    Lacre(d, "LC-79");
    Fecha(d, "É necessário selecionar a Transportadora !");
    EXPECT_TRUE(d.Romaneio_Campo("USUARIO_LIBERACAO_FATURAMENTO")->IsNull());
    EXPECT_TRUE(d.Romaneio_Campo("DATA_LIBERACAO_FATURAMENTO")->IsNull());
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
  });
  EXPECT_EQ(Item("NVL(ROTULO, '-') || '/' || EXPEDIDO"), "-/0");
  EXPECT_EQ(
      Banco("NVL(NUMERO_LACRE, '-') || '/' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')", romaneio),
      "-/-");
}

TEST_F(CargaPropria, ReopeningTakesTheReleaseBackUnlessBilled) {
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_LACRE = 'LC-80', USUARIO_LIBERACAO_FATURAMENTO ="
      " 'MSILVA', DATA_LIBERACAO_FATURAMENTO = SYSDATE WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET CANCELADO = 1, ROTULO = 'CANCELADO', QUANTIDADE = 0"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", item}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_FATURAMENTO = SYSDATE WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  auto reabre = [&](Janela& d) {
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");  // a filled seal opens locked
    EXPECT_TRUE(d.DBEdit6->ReadOnly());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja reabrir o romaneio? ");
    vcl::UserClick(d.btnEncerrar);
  };
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja reabrir o romaneio? ");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção romaneio já faturado! Não é permitido desfazer o encerramento!");
    vcl::UserClick(d.btnEncerrar);
  });
  EXPECT_EQ(Banco("NUMERO_LACRE", romaneio), "LC-80");

  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_FATURAMENTO = NULL WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  Detalhe(romaneio, [&](Janela& d) {
    reabre(d);
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
    EXPECT_FALSE(d.DBEdit6->ReadOnly());
  });
  EXPECT_EQ(
      Banco("NVL(NUMERO_LACRE, '-') || '/' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')", romaneio),
      "-/-");
  EXPECT_EQ(Item("CANCELADO || '/' || NVL(ROTULO, '-') || '/' || QUANTIDADE || '/' || EXPEDIDO"),
            "1/-/10/0");
  EXPECT_NE(Situacoes()[romaneio], "A");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// A typed weight checked against the client's credit: 10 kg at 5.00 typed as `peso`.
struct CasoCredito {
  const char* nome;
  const char* peso;
  double limiteCredito;
  int bloqueioCliente, bloqueioCategoria;
  const char* tipoLimite;  // the client's TIPO_LIMITE_PEDIDO
  double limitePedido;
  double outroPedidoDia;  // unit price of another order of the client that day (10 kg)
  const char* recusa;     // the warning, or nullptr
};

class Credito : public CargaPropria, public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(Credito, AnIncreaseIsCheckedAgainstTheClientsLimits) {
  const CasoCredito& c = GetParam();
  Exec(
      "UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = :L, BLOQUEIO_LIMITE = :B,"
      " TIPO_LIMITE_PEDIDO = :T, LIMITE_PEDIDO = :LP WHERE CODIGO_CLIENTE = :C",
      {{"L", c.limiteCredito},
       {"B", c.bloqueioCliente},
       {"T", std::string(c.tipoLimite)},
       {"LP", c.limitePedido},
       {"C", Cliente()}});
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = :B"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2",
      {{"B", c.bloqueioCategoria}});
  if (c.outroPedidoDia > 0) {
    std::int64_t outro = Pedido(0);
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :V WHERE SEQUENCIAL_PEDIDO = :P",
         {{"V", c.outroPedidoDia}, {"P", outro}});
  }
  Detalhe(romaneio, [&](Janela& d) {
    if (c.recusa) dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.recusa);
    Digita(d, "QUANTIDADE_PESO", c.peso);
    EXPECT_EQ(d.Q_Item_Pedido->State(), c.recusa ? data::dsEdit : data::dsBrowse);
    if (!c.recusa) return;
    // Leaving the window asks about the typed weight: saving it is refused again and keeps the
    // window open; not saving gives it up.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Dados alterados.");
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.recusa);
    vcl::UserClick(d.B_Sair);
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
      auto& aberta = static_cast<Janela&>(f);
      EXPECT_EQ(aberta.Q_Item_Pedido->State(), data::dsEdit);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Dados alterados.");
      vcl::UserClick(aberta.B_Sair);
    });
  });
  if (c.recusa) {
    EXPECT_EQ(Mostrado(c.recusa).caption, ".:: Advertência ::.");
    EXPECT_EQ(Mostrado(c.recusa).type, vcl::mtWarning);
  }
  EXPECT_EQ(Item("QUANTIDADE_PESO"), c.recusa ? "10" : c.peso);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

constexpr const char* kCredito = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
constexpr const char* kPorPedido = "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
constexpr const char* kPorDia = "Valor do Pedido Ultrapassou o limite por Dia do Cliente !";

INSTANTIATE_TEST_SUITE_P(
    Casos, Credito,
    ::testing::Values(CasoCredito{"ReduzidoNaoConfere", "5", 0, 1, 1, "P", 0, 0, nullptr},
                      CasoCredito{"CategoriaNaoBloqueia", "30", 0, 1, 0, "P", 0, 0, nullptr},
                      CasoCredito{"ClienteNaoBloqueia", "30", 0, 0, 1, "P", 0, 0, nullptr},
                      CasoCredito{"SemCredito", "30", 0, 1, 1, "P", 0, 0, kCredito},
                      CasoCredito{"LimitePorPedido", "30", 1e9, 1, 1, "P", 120, 0, kPorPedido},
                      CasoCredito{"DentroDoLimitePorPedido", "30", 1e9, 1, 1, "P", 200, 0, nullptr},
                      CasoCredito{"LimitePorDiaJaUltrapassado", "30", 1e9, 1, 1, "D", 1000, 200,
                                  kPorDia},
                      CasoCredito{"LimitePorDiaCabe", "30", 1e9, 1, 1, "D", 1000, 50, nullptr},
                      CasoCredito{"LimitePorDiaZero", "30", 1e9, 1, 1, "D", 0, 200, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CargaPropria, TheItemsValueIsRoundedToTheEvenCent) {
  for (auto [preco, esperado] : {std::pair{1.0125, 10.12}, std::pair{1.0375, 10.38}}) {
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :V WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"V", preco}, {"I", item}});
    Detalhe(romaneio, [&, esperado = esperado](Janela& d) {
      Digita(d, "QUANTIDADE_PESO", "10");
      EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->AsFloat(),
                       esperado);
    });
  }
}

TEST_F(CargaPropria, TheReplicatedCreditHistoryIsAskedForUpToThreeTimes) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1 WHERE CODIGO_EMPRESA = 1");
  int chamadas = 0, esperas = 0, falhas = 2;
  db().StoredCode().Register("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE", [&](data::StoredCall& c) {
    if (++chamadas <= falhas) data::RaiseApplicationError(20001, "recurso ocupado");
    hostdb::Exec(c.Database(),
                 "INSERT INTO ZELTA_VEN.HISTORICO_LIMITE_CREDITO_RPL"
                 " (ID_HISTORICO_LIMITE_CREDITO, CODIGO_CLIENTE,"
                 " DATA_ATUALIZACAO, VALOR_CREDITO_TOTAL, VALOR_DISPONIVEL,"
                 " OBSERVACAO_ATUALIZACAO, SITUACAO_ATUALIZACAO)"
                 " VALUES (:I, :C, SYSDATE, 5000, 4200, 'Atualizado', 1)",
                 {{"I", chamadas}, {"C", c.Arg(0)}});
    c.SetOut(2, rtl::Variant(1LL));
    return rtl::Variant();
  });
  auto espera = Janela::EsperaHistoricoCredito;
  Janela::EsperaHistoricoCredito = [&] { ++esperas; };
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "5.000,00");
    EXPECT_EQ(d.lblObservacaoCredito->Caption(), "Atualizado");
  });
  EXPECT_EQ(chamadas, 3);
  EXPECT_EQ(esperas, 2);

  // Three failures: the situation without any history.
  Exec("DELETE FROM ZELTA_VEN.HISTORICO_LIMITE_CREDITO_RPL");
  chamadas = 0;
  falhas = 3;
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.lblObservacaoCredito->Caption(), "LIMITE DESATUALIZADO!!!");
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "0,00");
  });
  EXPECT_EQ(chamadas, 3);
  Janela::EsperaHistoricoCredito = espera;
}

// The panel shows the client's figures as the credit package gives them, each asked for once
// on opening.
TEST_F(CargaPropria, TheCreditPanelShowsThePackagesFiguresAskedForOnceEach) {
  Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_PEDIDO = 700 WHERE CODIGO_CLIENTE = :C",
       {{"C", Cliente()}});
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET TOLERANCIA = 10"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  std::map<std::string, int> chamadas;
  for (auto [funcao, valor] :
       {std::pair{"LIMITE_CREDITO", 5000.0}, std::pair{"VALOR_DEBITO", 1200.5},
        std::pair{"PEDIDOS_PENDENTES", 300.25}})
    db().StoredCode().Register(
        std::string("ZELTA_FIN.PKG_CLIENTE.") + funcao,
        [&chamadas, funcao = std::string(funcao), valor = valor](data::StoredCall&) {
          ++chamadas[funcao];
          return rtl::Variant(valor);
        });
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "5.000,00");
    EXPECT_EQ(d.dbDebitoC->Caption(), "1.200,50");
    // 5000 and its 10 % tolerance, less the debt and the pending orders.
    EXPECT_EQ(d.dbSaldoC->Caption(), "3.999,25");
    EXPECT_EQ(d.dbLimitePedidoC->Caption(), "700,00");
    EXPECT_EQ(d.dbPedPendenteC->Caption(), "300,25");
    EXPECT_EQ(d.dbTolLimiteCreditoC->Caption(), "500,00");
  });
  EXPECT_EQ(chamadas, (std::map<std::string, int>{
                          {"LIMITE_CREDITO", 1}, {"PEDIDOS_PENDENTES", 1}, {"VALOR_DEBITO", 1}}));
}

TEST_F(CargaPropria, AnOrderOfAClientWithoutItsRowLeavesTheCreditPanelEmpty) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = 999999 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_FALSE(d.Q_Credito_Cliente->Active());
    EXPECT_EQ(d.dbLimiteCreditoC->Caption(), "");
    EXPECT_EQ(d.dbSaldoC->Caption(), "");
  });
}

// The hooks and pallets fields follow the database user's employee row, its name trimmed.
struct CasoPermissao {
  const char* nome;
  const char* sql;
  bool ganchos, pallets;
};

class PermissaoFuncionario : public CargaPropria,
                             public ::testing::WithParamInterface<CasoPermissao> {};

TEST_P(PermissaoFuncionario, TheHooksAndPalletsFieldsFollowTheUsersEmployeeRow) {
  const CasoPermissao& c = GetParam();
  Exec(c.sql);
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.DBEdit4->ReadOnly(), !c.ganchos);
    EXPECT_EQ(d.DBEdit5->ReadOnly(), !c.pallets);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PermissaoFuncionario,
    ::testing::Values(
        CasoPermissao{"Ambos",
                      "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_INF_QTDE_GANCHOS_ROMAN = 1,"
                      " PERMITE_INF_QTDE_PALLET_ROMAN = 1 WHERE USERNAME = 'MSILVA'",
                      true, true},
        CasoPermissao{"SoPallets",
                      "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_INF_QTDE_GANCHOS_ROMAN = 0,"
                      " PERMITE_INF_QTDE_PALLET_ROMAN = 1 WHERE USERNAME = 'MSILVA'",
                      false, true},
        CasoPermissao{"SoGanchosNomeComEspacos",
                      "UPDATE ZELTA_RH.FUNCIONARIO SET USERNAME = ' MSILVA ',"
                      " PERMITE_INF_QTDE_GANCHOS_ROMAN = 1, PERMITE_INF_QTDE_PALLET_ROMAN = 0"
                      " WHERE USERNAME = 'MSILVA'",
                      true, false},
        CasoPermissao{"SemLinha", "DELETE FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = 'MSILVA'",
                      false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// How "F&echamento" opens the load: freight mode or closing mode.
struct CasoModo {
  const char* nome;
  int modalidade, fechamentoFrete, cobraFrete;
  bool frete;
};

class ModoAbertura : public CargaPropria, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(ModoAbertura, TheModalityAndTheCompanysFreightClosingChooseTheMode) {
  const CasoModo& c = GetParam();
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = :M WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"M", c.modalidade}, {"R", romaneio}});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = :F WHERE CODIGO_EMPRESA = 1",
       {{"F", c.fechamentoFrete}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = :C WHERE SEQUENCIAL_PEDIDO = :P",
       {{"C", c.cobraFrete}, {"P", pedido}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(janela->frete, c.frete);
    EXPECT_EQ(d.TBS_frete->TabVisible(), c.frete);
    EXPECT_EQ(d.CheckBox1->Visible(), !c.frete);
    EXPECT_EQ(d.GroupBox4->Visible(), !c.frete);
    if (c.frete) {
      EXPECT_TRUE(d.b_FecharFrete->Visible());
      EXPECT_EQ(d.b_FecharFrete->Caption(), "Fechar Frete");
      testsupport::Screenshot(d, "DetalheRomaneio_Frete");
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Casos, ModoAbertura,
                         ::testing::Values(CasoModo{"Emitente", 0, 1, 0, true},
                                           CasoModo{"EmitenteSemFechamento", 0, 0, 0, false},
                                           CasoModo{"TerceiroCobrado", 3, 1, 1, true},
                                           CasoModo{"TerceiroNaoCobrado", 3, 1, 0, false},
                                           CasoModo{"Destinatario", 1, 1, 1, false},
                                           CasoModo{"SemTransporte", 9, 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CargaPropria, ALoadWithInvoicesOpensGreyedAndCannotBeClosed) {
  Nota(pedido, "G");
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_FALSE(d.Panel1->Enabled());
    EXPECT_FALSE(d.Panel2->Enabled());
    EXPECT_EQ(d.DBEdit6->Color(), vcl::clMenu);
    EXPECT_FALSE(d.btnEncerrar->Enabled());
  });
}

TEST_F(CargaPropria, TripMonitoringAsksForCarrierThenDriverOnSaveAndClose) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T' WHERE CODIGO_EMPRESA = 1");
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = 'x~pnEz|nsH' WHERE "
      "SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  const char* transportadora =
      "Atenção! É Necessário selecionar a Transportadora para a "
      "utilização do Monitoramento de Viagens Trafegus!";
  const char* motorista =
      "Atenção! É Necessário selecionar o Motorista para a utilização do "
      "Monitoramento de Viagens Trafegus!";
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, transportadora);
    vcl::UserClick(d.B_Grava);
    Lacre(d, "LC-81");
    Fecha(d, transportadora);
    vcl::UserTypeChars(d.DBEdit2, "2");
    vcl::UserClick(d.DBEdit6);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, motorista);
    vcl::UserClick(d.B_Grava);
    Fecha(d, motorista);
    EXPECT_TRUE(d.Showing());
  });
  EXPECT_EQ(Banco("USUARIO_LIBERACAO_FATURAMENTO", romaneio), "<null>");
  // Without a route nothing is asked.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    Lacre(d, "LC-82");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("NUMERO_LACRE", romaneio), "LC-82");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(CargaPropria, ASealSavedWithoutClosingOpensLockedNextTime) {
  Detalhe(romaneio, [&](Janela& d) {
    Lacre(d, "LC-83");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("NUMERO_LACRE || '/' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')", romaneio),
            "LC-83/-");
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    EXPECT_TRUE(d.DBEdit6->ReadOnly());
    EXPECT_FALSE(d.b_veiculo->Enabled());
  });
}

TEST(MascaraPlaca, BrazilianStatesTakeTheMaskWithTheBlank) {
  EXPECT_EQ(Janela::MascaraPlaca("SP"), "lll 9a99");
  EXPECT_EQ(Janela::MascaraPlaca("EX"), "lll9a99");
  EXPECT_EQ(Janela::MascaraPlaca(""), "lll9a99");
}

TEST_F(CargaPropria, F3InTheSecondDelivererWritesTheSecondDeliverer) {
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Modal("", [](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal&>(form);
      int linha = 0;
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next(), ++linha)
        if (f.Query->Fields()[1]->AsInteger() == 102) break;
      f.DBGrid1->UserClickCell(linha, 0);
      vcl::UserClick(f.B_OK);
    });
    vcl::UserKey(d.DBE_Entregador2, vcl::VK_F3);
    EXPECT_EQ(d.Romaneio_Campo("CODIGO_ENTREGADOR2")->AsInteger(), 102);
    EXPECT_EQ(d.Romaneio_Campo("ENTREGADOR_NOME2")->AsString(), "Paulo Roberto Alves");
    EXPECT_TRUE(d.Romaneio_Campo("CODIGO_ENTREGADOR")->IsNull());
  });
}

// The vehicle's usual crew when nobody is typed yet.
struct CasoTripulacao {
  const char* nome;
  rtl::Variant motorista, entregador;  // of the vehicle's parameters (null: no parameters)
  rtl::Variant esperadoMotorista, esperadoEntregador;
};

class Tripulacao : public CargaPropria, public ::testing::WithParamInterface<CasoTripulacao> {};

TEST_P(Tripulacao, TheVehiclesParametersFillTheCrew) {
  const CasoTripulacao& c = GetParam();
  Exec("DELETE FROM ZELTA_VEN.PARAMETRO_EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 12");
  if (!c.motorista.IsNull() || !c.entregador.IsNull())
    Exec(
        "INSERT INTO ZELTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_MOTORISTA,"
        " CODIGO_ENTREGADOR) VALUES (12, :M, :E)",
        {{"M", c.motorista}, {"E", c.entregador}});
  Detalhe(romaneio, [&](Janela& d) {
    vcl::UserTypeChars(d.DBEdit7, "12");
    vcl::UserClick(d.DBEdit3);
    EXPECT_EQ(d.Romaneio_Campo("CODIGO_MOTORISTA")->Value(), c.esperadoMotorista);
    EXPECT_EQ(d.Romaneio_Campo("CODIGO_ENTREGADOR")->Value(), c.esperadoEntregador);
    EXPECT_EQ(d.Romaneio_Campo("VEICULO_DESCRICAO")->AsString().substr(0, 5), "SCANI");
  });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Tripulacao,
    ::testing::Values(CasoTripulacao{"MotoristaEEntregador", rtl::Variant(102LL),
                                     rtl::Variant(104LL), rtl::Variant(102LL), rtl::Variant(104LL)},
                      CasoTripulacao{"SoMotorista", rtl::Variant(102LL), rtl::Variant(0LL),
                                     rtl::Variant(102LL), rtl::Variant()},
                      CasoTripulacao{"SoEntregador", rtl::Variant(), rtl::Variant(104LL),
                                     rtl::Variant(), rtl::Variant()},
                      CasoTripulacao{"SemParametros", rtl::Variant(), rtl::Variant(),
                                     rtl::Variant(), rtl::Variant()}),
    [](const auto& info) { return std::string(info.param.nome); });

// The truck weighing typed in its field.
struct CasoPesagem {
  const char* nome;
  int diasCriacao, cancelada;
  double tara;
  int confereFaturamento;
  bool outroRomaneio;
  const char* problema;  // nullptr: accepted
};

class Pesagens : public CargaPropria, public ::testing::WithParamInterface<CasoPesagem> {};

TEST_P(Pesagens, TheWeighingIsCheckedBeforeItFixesThePlate) {
  const CasoPesagem& c = GetParam();
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, UF_PLACA = NULL"
      " WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  Exec(
      "INSERT INTO ZELTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, DESCRICAO,"
      " CONFERE_FATURAMENTO) VALUES (901, 'Expedição', :C)",
      {{"C", c.confereFaturamento}});
  Exec(
      "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
      " DATA_CRIACAO, TARA, CANCELADO, PLACA, UF_PLACA, DATA_TARA, PESO_LIQUIDO)"
      " VALUES (9001, 1, 901, SYSDATE - :D, :T, :X, 'MKT4E21', 'SC', SYSDATE - :D, 14250)",
      {{"D", c.diasCriacao}, {"T", c.tara}, {"X", c.cancelada}});
  if (c.outroRomaneio) {
    NovoRomaneio r;
    std::int64_t outro = Romaneio(r);
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = 9001 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", outro}});
  }
  Detalhe(romaneio, [&](Janela& d) {
    vcl::UserTypeChars(d.DBEdit13, "9001");
    if (c.problema) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.problema);
    vcl::UserClick(d.DBEdit3);
    if (c.problema) {
      EXPECT_TRUE(d.DBEdit13->Focused());
      EXPECT_TRUE(d.Romaneio_Campo("PLACA_VEICULO")->IsNull());
      EXPECT_EQ(Mostrado(c.problema).type, vcl::mtWarning);
    } else {
      EXPECT_EQ(d.Romaneio_Campo("PLACA_VEICULO")->AsString(), "MKT4E21");
      EXPECT_EQ(d.Romaneio_Campo("UF_PLACA")->AsString(), "SC");
      EXPECT_FALSE(d.DBEdit1->Enabled());
      // "Obter Peso": the weighing's net weight into the current item.
      vcl::UserClick(d.btnObterPeso);
      EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat(), 14250);
      d.Q_Item_Pedido->Cancel();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Pesagens,
    ::testing::Values(
        CasoPesagem{"Valida", 1, 0, 14000, 1, false, nullptr},
        CasoPesagem{"Antiga", 4, 0, 14000, 1, false,
                    "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada!"},
        CasoPesagem{"Cancelada", 0, 1, 14000, 1, false, "Esta Pesagem está cancelada!"},
        CasoPesagem{"SemTara", 0, 0, 0, 1, false, "Esta Pesagem não possui a tara informada!"},
        CasoPesagem{"CategoriaFora", 0, 0, 14000, 0, false,
                    "A categoria desta Pesagem não está configurada para estar disponível no "
                    "Fechamento de Expedição! Verifique!"},
        CasoPesagem{"DeOutroRomaneio", 0, 0, 14000, 1, true,
                    "A Pesagem informada já está relacionada ao Romaneio: "}),
    [](const auto& info) { return std::string(info.param.nome); });

// A load weighed days ago whose plate was never written: its weighing no longer passes, and the
// load still opens, telling the clerk once so that another weighing can be chosen.
TEST_F(CargaPropria, ALoadWhoseWeighingNoLongerPassesOpensAndSaysSoOnce) {
  const std::string antiga =
      "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada!";
  Exec(
      "INSERT INTO ZELTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, DESCRICAO,"
      " CONFERE_FATURAMENTO) VALUES (901, 'Expedição', 1)");
  Exec(
      "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
      " DATA_CRIACAO, TARA, CANCELADO, PLACA, UF_PLACA, DATA_TARA, PESO_LIQUIDO)"
      " VALUES (9001, 1, 901, SYSDATE - 4, 14000, 0, 'MKT4E21', 'SC', SYSDATE - 4, 14250)");
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = NULL, UF_PLACA = NULL, ID_PESAGEM = 9001"
      " WHERE SEQUENCIAL_ROMANEIO = :R",
      {{"R", romaneio}});
  bool abriu = false;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, antiga);
  Detalhe(romaneio, [&](Janela& d) {
    abriu = d.Showing();
    EXPECT_EQ(dialogos.ShownTypes(antiga).size(), 1u);
    EXPECT_EQ(Mostrado(antiga).type, vcl::mtWarning);
    EXPECT_TRUE(d.Romaneio_Campo("PLACA_VEICULO")->IsNull());
    // The show's last step: the pallet control follows the company.
    EXPECT_FALSE(d.btnControlePallet->Visible());
  });
  EXPECT_TRUE(abriu);
}

TEST_F(CargaPropria, AnUnknownWeighingIsNamedAndTheSearchOffersTheLastSevenDays) {
  Exec(
      "INSERT INTO ZELTA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, DESCRICAO,"
      " CONFERE_FATURAMENTO) VALUES (901, 'Expedição', 1)");
  for (auto [id, dias] : {std::pair{9101, 7}, std::pair{9102, 8}, std::pair{9103, 0}})
    Exec(
        "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM,"
        " DATA_CRIACAO, TARA, CANCELADO, PLACA, UF_PLACA, DATA_TARA)"
        " VALUES (:I, 1, 901, TRUNC(SYSDATE) - :D + 0.1, 14000, 0, 'MKT4E21', 'SC', SYSDATE)",
        {{"I", id}, {"D", dias}});
  Detalhe(romaneio, [&](Janela& d) {
    vcl::UserTypeChars(d.DBEdit13, "424242");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "A Pesagem informada não está cadastrada!");
    vcl::UserClick(d.DBEdit3);
    d.Romaneio_Campo("ID_PESAGEM")->Clear();
    std::vector<std::int64_t> oferecidas;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      if (f.Query->Active())
        for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
          oferecidas.push_back(f.Query->FieldByName("Pesagem")->AsInteger());
      vcl::UserClick(f.B_Cancela);
    });
    vcl::UserClick(d.btn_pesagem);
    std::erase_if(oferecidas, [](std::int64_t p) { return p < 9100; });  // the demo's own
    EXPECT_EQ(oferecidas, (std::vector<std::int64_t>{9103, 9101}));
  });
}

}  // namespace

namespace {

// Three orders: one with 3 pallets stored, one of boneless batches on two expedition pallets,
// one of bone-in meat only.
class Pallets : public CargaPropria {
 protected:
  void SetUp() override {
    CargaPropria::SetUp();
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_PALLET = 1 WHERE CODIGO_EMPRESA = 1");
    Exec("UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PALLET = 3 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    desossado = Pedido(romaneio);
    comOsso = Pedido(romaneio);
    std::int64_t osso = Scalar("SELECT MAX(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();
    Exec("UPDATE ZELTA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CSO' WHERE SEQUENCIAL_PRODUTO = :P",
         {{"P", Produto()}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = :P",
         {{"P", osso}});
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = :P WHERE SEQUENCIAL_PEDIDO = :O",
         {{"P", osso}, {"O", comOsso}});
    int lote = 8000;
    for (int pallet : {1, 1, 2}) {
      ++lote;
      Exec(
          "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, PESO, ID_PALLET_EXPEDICAO)"
          " VALUES (:L, 20, :P)",
          {{"L", lote}, {"P", pallet}});
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
          " SEQUENCIAL_PRODUTO, ID_LOTE, PESO, QUANTIDADE)"
          " SELECT ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, SEQUENCIAL_ITEM_PEDIDO,"
          " SEQUENCIAL_PRODUTO, :L, 20, 1 FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :O",
          {{"L", lote}, {"O", desossado}});
    }
  }
  std::int64_t desossado = 0, comOsso = 0;
};

TEST_F(Pallets, TheOrdersPalletsAreCountedCorrectedAndSummedIntoTheLoad) {
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.btnControlePallet->Visible());
    dialogos.Modal("F_ControlePallet", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_ControlePallet&>(form);
      vcl::TcxGridDBTableView* v = p.grdPedidosDBTableView1;
      int coluna = 0;
      while (v->VisibleColumns(coluna) != p.colQtdePallet) ++coluna;
      std::vector<std::string> mostrados;
      for (int r = 0; r < v->ViewRowCount(); ++r) mostrados.push_back(v->CellText(r, coluna));
      EXPECT_EQ(mostrados, (std::vector<std::string>{"03", "02", "00"}));
      testsupport::Screenshot(p, "ControlePallet");
      // Bone-in meat only takes no pallets.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Atenção! Não é permitido informar quantidade de pallets em pedidos que "
                      "possuam apenas Produtos Carne com Osso!");
      v->UserEditCell(2, coluna, "5");
      EXPECT_EQ(p.q_pedidos->FieldByName("QUANTIDADE_PALLET")->AsInteger(), 0);
      v->UserEditCell(0, coluna, "4");
      v->UserEditCell(1, coluna, "6");
      vcl::UserClick(p.SpeedButton1);
    });
    vcl::UserClick(d.btnControlePallet);
    EXPECT_EQ(d.Romaneio_Campo("QUANTIDADE_PALLET")->AsInteger(), 10);
  });
  EXPECT_EQ(Texto("SELECT LISTAGG(NVL(QUANTIDADE_PALLET, 0), ',') WITHIN GROUP"
                  " (ORDER BY SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO"
                  " = :R",
                  {{"R", romaneio}}),
            "4,6,0");
  EXPECT_EQ(Banco("QUANTIDADE_PALLET", romaneio), "10");
  EXPECT_EQ(Mostrado("Carne com Osso").type, vcl::mtInformation);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Pallets, ThePalletFieldIsTypedOnlyThroughTheDialog) {
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! O controle de pallet está ativo, informe a quantidade de pallets "
                    "clicando no botão Controle Pallet! ");
    vcl::UserTypeChars(d.DBEdit5, "7");
    EXPECT_NE(d.DBEdit5->Text(), "7");
  });
}

TEST_F(CargaPropria, FillingFromTheOrdersNeverOverwrites) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IMPORTA_PESOS_PEDIDO = 1 WHERE CODIGO_EMPRESA = 1");
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = NULL, QUANTIDADE_EXPEDIDO = 0,"
      " EXPEDIDO = 0, TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
      {{"I", item}});
  std::int64_t pesado = Pedido(romaneio), leitor = Pedido(romaneio);
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 9.5, QUANTIDADE_EXPEDIDO = 0"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", pesado}});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L', QUANTIDADE_PESO = 0,"
      " QUANTIDADE_EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", leitor}});
  Detalhe(romaneio, [](Janela&) {});
  EXPECT_EQ(Item("QUANTIDADE_PESO || '/' || QUANTIDADE_EXPEDIDO || '/' || EXPEDIDO"), "10/1/1");
  auto pedido_ = [&](std::int64_t p) {
    return Texto(
        "SELECT QUANTIDADE_PESO || '/' || QUANTIDADE_EXPEDIDO FROM ZELTA_VEN.ITEM_PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", p}});
  };
  EXPECT_EQ(pedido_(pesado), "9,5/0");
  EXPECT_EQ(pedido_(leitor), "0/0");
}

}  // namespace

namespace {

TEST_F(CargaPropria, SavingWritesOnlyWhatTheClerkChangedAndRefusesAColumnChangedMeanwhile) {
  Detalhe(romaneio, [&](Janela& d) {
    // Another workstation fills the certificate and the seal time meanwhile.
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_CERTIFICADO = 'CERT-9', HORARIO_LACRE = '10:15'"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
    vcl::UserTypeChars(d.DBEdit3, "CERT-1");
    vcl::UserClick(d.B_Grava);
    EXPECT_TRUE(d.Showing());
    d.Romaneio_Campo("NUMERO_CERTIFICADO")->Clear();
    Lacre(d, "LC-90");
    vcl::UserClick(d.B_Grava);
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("alterado por outro usuário"), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_EQ(Banco("NUMERO_LACRE || '/' || NUMERO_CERTIFICADO || '/' || HORARIO_LACRE", romaneio),
            "LC-90/CERT-9/10:15");
}

}  // namespace

namespace {

// Companies of activity "OUTR" type reader-less items as gross weight and quantity.
class SemLeitorSimplificado : public CargaPropria {
 protected:
  void SetUp() override {
    CargaPropria::SetUp();
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1");
    Exec(
        "INSERT INTO ZELTA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO)"
        " VALUES (9, 'Caixa papelão', 0.5)");
    Exec("UPDATE ZELTA_VEN.PRODUTO SET ID_EMBALAGEM = 9 WHERE SEQUENCIAL_PRODUTO = :P",
         {{"P", Produto()}});
  }
  void Digita(Janela& d, const std::string& peso, const std::string& quantidade) {
    vcl::TcxGridDBTableView* v = d.dbgItensSemLeitorLurvaneView;
    auto coluna = [v](const char* campo) {
      int c = 0;
      while (v->VisibleColumns(c)->FieldName != campo) ++c;
      return c;
    };
    EXPECT_TRUE(v->UserEditCell(0, coluna("PESO_BRUTO"), peso));
    EXPECT_TRUE(v->UserEditCell(0, coluna("QUANTIDADE_EXPEDIDA"), quantidade));
    vcl::Application->Dispatch(&d, [&d] { d.Q_ItensSemLeitorLurvane->Post(); });
  }
};

TEST_F(SemLeitorSimplificado, TheGrossWeightTypedLeavesThePackagingOut) {
  struct Caso {
    const char* peso;
    const char* quantidade;
    const char* gravado;  // net / gross / shipped / to bill
  } casos[] = {{"100", "10", "95/100/10/10"}, {"0", "5", "5/5/5/5"}};
  for (const Caso& c : casos) {
    Detalhe(romaneio, [&](Janela& d) {
      EXPECT_TRUE(d.TabPedidoSemLeitorLurvane->TabVisible());
      EXPECT_FALSE(d.TabPedidoSemLeitor->TabVisible());
      EXPECT_EQ(d.PageControl1->ActivePage(), d.TabPedidoSemLeitorLurvane);
      Digita(d, c.peso, c.quantidade);
      testsupport::Screenshot(d, "DetalheRomaneio_SemLeitor");
    });
    EXPECT_EQ(Item("QUANTIDADE_PESO || '/' || QUANTIDADE_PESO_BRUTO || '/' || QUANTIDADE_EXPEDIDO"
                   " || '/' || QUANTIDADE_FATURAR"),
              c.gravado);
  }
}

TEST_F(SemLeitorSimplificado, TheOrderIsShippedOnceAllItsReaderLessItemsAre) {
  Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
  Detalhe(romaneio, [&](Janela& d) { Digita(d, "12", "2"); });
  EXPECT_EQ(
      Texto("SELECT EXPEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}),
      "1");
  // A second item not shipped yet keeps the order open.
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, MODO_EMBARQUE, EXPEDIDO)"
      " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 4, 4, 'B', 0)",
      {{"P", pedido}, {"PROD", Produto()}});
  Detalhe(romaneio, [&](Janela& d) { Digita(d, "12", "2"); });
  EXPECT_EQ(
      Texto("SELECT EXPEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}),
      "0");
}

TEST_F(SemLeitorSimplificado, AQuantityOfZeroIsRefused) {
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(
        DialogKind::MessageDlg, vcl::mrOk,
        "Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!");
    Digita(d, "30", "0");
    d.Q_ItensSemLeitorLurvane->Cancel();
  });
  EXPECT_EQ(Item("QUANTIDADE_PESO"), "10");
}

}  // namespace

namespace {

// Carrier 2 on the load; it issues freight bills, and its own manifests when asked.
class Transporte : public CargaPropria {
 protected:
  void SetUp() override {
    CargaPropria::SetUp();
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 2 WHERE SEQUENCIAL_ROMANEIO"
        " = :R",
        {{"R", romaneio}});
    Exec(
        "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1, MDFE_GERAR = 0"
        " WHERE SEQUENCIAL_TRANSPORTADORA = 2");
    entidade2 = Scalar(
                    "SELECT ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA WHERE"
                    " SEQUENCIAL_TRANSPORTADORA = 2")
                    .AsInteger();
    entidade1 = Scalar(
                    "SELECT ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA WHERE"
                    " SEQUENCIAL_TRANSPORTADORA = 1")
                    .AsInteger();
    auto pedidoCTe = [&](int id, std::int64_t emitente, const char* situacao, double saldo) {
      Exec(
          "INSERT INTO ZELTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO,"
          " SALDO, CODIGO_EMPRESA, DATA_EMISSAO) VALUES (:I, :E, :S, :V, 1, SYSDATE)",
          {{"I", id}, {"E", emitente}, {"S", std::string(situacao)}, {"V", saldo}});
    };
    pedidoCTe(501, entidade2, "P", 1500);
    pedidoCTe(502, entidade1, "P", 1500);
    pedidoCTe(503, entidade2, "F", 1500);
    pedidoCTe(504, entidade2, "C", 1500);
    pedidoCTe(505, entidade2, "A", 0);
  }
  // The company's own carrier (the demo's fleet under its CNPJ) issues manifests: the
  // "Transporte" tab shows.
  void TransportadoraPropriaEmiteMDFe() {
    Exec(
        "UPDATE ZELTA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1"
        " WHERE CGC = (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
  }
  std::int64_t entidade1 = 0, entidade2 = 0;
};

TEST_F(Transporte, TheCTeOrderIsCheckedWhenLeavingIt) {
  struct Caso {
    const char* pedido;
    const char* texto;  // nullptr: accepted
    vcl::TMsgDlgType tipo;
  } casos[] = {
      {"501", nullptr, vcl::mtInformation},
      {"999", "Atenção! Pedido CT-e não cadastrado.", vcl::mtInformation},
      {"502", "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
       vcl::mtConfirmation},
      {"503", "Atenção! O Pedido CT-e informado já está Fechado.", vcl::mtConfirmation},
      {"504", "Atenção! O Pedido CT-e informado foi Cancelado.", vcl::mtConfirmation},
      {"505", "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", vcl::mtInformation},
  };
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.edtPedidoCTe->Visible());
    for (const Caso& c : casos) {
      vcl::UserTypeChars(d.edtPedidoCTe, c.pedido);
      if (c.texto) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.texto);
      vcl::UserClick(d.DBEdit3);
      if (c.texto) {
        EXPECT_EQ(Mostrado(c.texto).type, c.tipo) << c.pedido;
        EXPECT_TRUE(d.edtPedidoCTe->Focused()) << c.pedido;
      } else {
        EXPECT_TRUE(d.DBEdit3->Focused());
      }
      d.Romaneio_Campo("ID_CTE_PEDIDO")->Clear();
    }
  });
}

TEST_F(Transporte, CancellingTheCTeOrderSearchKeepsTheOrder) {
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_CTE_PEDIDO = 501 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    std::vector<std::int64_t> oferecidos;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      if (f.Query->Active())
        for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
          oferecidos.push_back(f.Query->FieldByName("Pedido")->AsInteger());
      vcl::UserClick(f.B_Cancela);
    });
    vcl::UserClick(d.btnPesquisaPedidoCTe);
    EXPECT_EQ(d.Romaneio_Campo("ID_CTE_PEDIDO")->AsInteger(), 501);
    EXPECT_EQ(oferecidos, (std::vector<std::int64_t>{501}));
  });
}

TEST_F(Transporte, TheTransportTabShowsThroughTheCompanysOwnCarrier) {
  Detalhe(romaneio, [&](Janela& d) { EXPECT_FALSE(d.tbsTransporte->TabVisible()); });
  TransportadoraPropriaEmiteMDFe();
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.tbsTransporte->TabVisible());
    // Clearing the carrier hides the tab and clears the CT-e order.
    d.Romaneio_Campo("ID_CTE_PEDIDO")->SetAsInteger(501);  // the CT-e order the load holds
    vcl::UserReplaceText(d.DBEdit2, "");
    vcl::UserClick(d.DBEdit3);
    EXPECT_FALSE(d.tbsTransporte->TabVisible());
    EXPECT_TRUE(d.Romaneio_Campo("ID_CTE_PEDIDO")->IsNull());
    EXPECT_FALSE(d.edtPedidoCTe->Visible());
  });
}

// A load whose carrier was made inactive: opening it names the carrier once and sets the whole
// window up, so that the clerk can choose another; leaving the field on it still stops there.
TEST_F(Transporte, AnInactiveCarrierIsNamedOnceWhenTheLoadOpens) {
  const std::string inativa = "Atenção! Essa Transportadora encontra-se inativada no Sistema.";
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = :E", {{"E", entidade2}});
  const std::string razao = Texto(
      "SELECT RAZAO_SOCIAL FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 2");
  bool abriu = false;
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, inativa);
  Detalhe(romaneio, [&](Janela& d) {
    abriu = d.Showing();
    EXPECT_EQ(dialogos.ShownTypes(inativa).size(), 1u);
    EXPECT_EQ(Mostrado(inativa).type, vcl::mtError);
    EXPECT_EQ(d.Romaneio_Campo("RAZAO_SOCIAL")->AsString(), razao);
    EXPECT_TRUE(d.edtPedidoCTe->Visible());
    EXPECT_TRUE(d.TabPedidoSemLeitor->TabVisible());
    // The show's last step: the pallet control follows the company.
    EXPECT_FALSE(d.btnControlePallet->Visible());
    vcl::UserClick(d.DBEdit2);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, inativa);
    vcl::UserClick(d.DBEdit3);
    EXPECT_EQ(dialogos.ShownTypes(inativa).size(), 2u);
    EXPECT_TRUE(d.DBEdit2->Focused());
  });
  EXPECT_TRUE(abriu);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Transporte, ATollVoucherNeedsItsFourFields) {
  TransportadoraPropriaEmiteMDFe();
  Detalhe(romaneio, [&](Janela& d) {
    d.PageControl1->UserSelectTab(d.tbsTransporte);
    d.pgcTransporte->UserSelectTab(d.tbsValePedagio);
    testsupport::Screenshot(d, "DetalheRomaneio_Transporte");
    dialogos.Modal("F_Faturamento_Detalhe_RomaneioValePedagio", [&](vcl::TForm& form) {
      auto& v = dynamic_cast<TF_Faturamento_Detalhe_RomaneioValePedagio&>(form);
      auto digita = [](vcl::TDBEdit* e, const std::string& t) {
        vcl::UserTypeChars(e, t);
      };
      digita(v.edtFornecedorCnpj, "12345678000195");
      digita(v.edtNumComprovante, "vp-7781");
      digita(v.edtResponsavelCnpj, "90362417000197");
      testsupport::Screenshot(v, "ValePedagio");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Todos os campos são de preenchimento obrigatório");
      vcl::UserClick(v.B_Grava);
      EXPECT_TRUE(v.Showing());
      digita(v.edtValor, "84,50");
      vcl::UserClick(v.B_Grava);
    });
    vcl::UserClick(d.btnInserirValePedagio);
    EXPECT_EQ(d.Q_CteValePedagio->RecordCount(), 1);
  });
  EXPECT_EQ(Texto("SELECT NUM_COMPROVANTE || '/' || VALOR || '/' || NVL(TIPO, '-')"
                  "  FROM ZELTA_FIS.ROMANEIO_VALE_PEDAGIO WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "VP-7781/84,5/-");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Transporte, PostalCodesComeFromTheCompanyAndTheFirstClient) {
  TransportadoraPropriaEmiteMDFe();
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET PREENCHER_CEP_AUTOMATICAMENTE = 1 WHERE CODIGO_EMPRESA = 1");
  std::string empresa = Texto("SELECT CEP FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  std::string cliente =
      Texto("SELECT CEP FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", Cliente()}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.Romaneio_Campo("CEP_INICIAL")->AsString(), empresa);
    EXPECT_EQ(d.Romaneio_Campo("CEP_FINAL")->AsString(), cliente);
    // A postal code the table does not know is cleared.
    d.PageControl1->UserSelectTab(d.tbsTransporte);
    d.pgcTransporte->UserSelectTab(d.tbsProdutoPredominante);
    vcl::UserKey(d.DBE_CEPFinal, 'A', vcl::ssCtrl);
    vcl::UserTypeChars(d.DBE_CEPFinal, "00000001");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "CEP Inexistente. Por Favor, verifique!");
    vcl::UserKey(d.DBE_CEPFinal, vcl::VK_TAB);
    EXPECT_TRUE(d.Romaneio_Campo("CEP_FINAL")->IsNull());
  });
}

TEST_F(Transporte, AnUnknownPredominantProductShowsADash) {
  TransportadoraPropriaEmiteMDFe();
  Detalhe(romaneio, [&](Janela& d) {
    // Left on the toll voucher, the transport tab opens again on the predominant product.
    d.PageControl1->UserSelectTab(d.tbsTransporte);
    d.pgcTransporte->UserSelectTab(d.tbsValePedagio);
    d.PageControl1->UserSelectTab(d.TabPedidoSemLeitor);
    d.PageControl1->UserSelectTab(d.tbsTransporte);
    EXPECT_EQ(d.pgcTransporte->ActivePage(), d.tbsProdutoPredominante);
    vcl::UserTypeChars(d.DBEProdPredominante, "987654");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Produto não encontrado. Por favor, verifique!");
    vcl::UserClick(d.DBE_CEPInicial);
    EXPECT_EQ(d.LBL_NCM->Caption(), "-");
    EXPECT_EQ(d.LBL_GTIN->Caption(), "");
    EXPECT_EQ(d.DBEProdPredominante->Text(), "");
    EXPECT_TRUE(d.DBEProdPredominante->Focused());
  });
}

// GTIN-13 codes with their GS1 check digits.
struct CasoGtin {
  const char* nome;
  const char* natureza;
  const char* barraMaterial;  // the material's bar code, or nullptr
  const char* ean;            // the product's EAN for the company, or nullptr
  const char* esperado;
};

class Gtin : public CargaPropria, public ::testing::WithParamInterface<CasoGtin> {};

TEST_P(Gtin, TheMaterialThenTheHomologatedRangeThenResaleGoods) {
  const CasoGtin& c = GetParam();
  std::string codigo = Texto(
      "SELECT CODIGO_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE"
      " SEQUENCIAL_PRODUTO = :P",
      {{"P", Produto()}});
  Exec("UPDATE ZELTA_VEN.PRODUTO SET NATUREZA = :N WHERE SEQUENCIAL_PRODUTO = :P",
       {{"N", std::string(c.natureza)}, {"P", Produto()}});
  if (c.barraMaterial) {
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_BARRA)"
        " VALUES (9901, 'Picanha embalada', 'M', :B)",
        {{"B", std::string(c.barraMaterial)}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 9901 WHERE SEQUENCIAL_PRODUTO = :P",
         {{"P", Produto()}});
  }
  if (c.ean)
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO_EAN (ID_PRODUTO_EAN, CODIGO_EMPRESA, CODIGO_PRODUTO,"
        " CODIGO_EAN, PADRAO) VALUES (1, 1, :C, :E, '13')",
        {{"C", codigo}, {"E", std::string(c.ean)}});
  Exec(
      "INSERT INTO ZELTA_MAT.EAN_HOMOLOGADO (ID_EAN_HOMOLOGADO, CODIGO_EMPRESA, CONTRATO, PADRAO,"
      " FAIXA_PRODUTO_INICIAL, FAIXA_PRODUTO_FINAL) VALUES (1, 1, '789654321', 13, 0, 99)");
  EXPECT_EQ(GtinProduto(codigo, 1), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Gtin,
    ::testing::Values(
        CasoGtin{"DoMaterial", "P", "7891234567891", "7896543210012", "7891234567891"},
        CasoGtin{"NaFaixaHomologada", "P", nullptr, "7896543210012", "7896543210012"},
        CasoGtin{"ForaDaFaixa", "P", nullptr, "7896543219992", ""},
        CasoGtin{"MercadoriaDeRevenda", "M", nullptr, "7896543219992", "7896543219992"},
        CasoGtin{"SemCodigo", "P", nullptr, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

TEST_F(CargaPropria, SanitaryCertificatesAreWrittenAsTheyAreTyped) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1 WHERE CODIGO_EMPRESA = 1");
  auto certificados = [&] {
    return Texto(
        "SELECT NVL(LISTAGG(CERTIFICADO_SANITARIO_NACIONAL, ',') WITHIN GROUP"
        " (ORDER BY ID_ROMANEIO_CERTIFICADO), '-') FROM ZELTA_VEN.ROMANEIO_CERTIFICADO"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  };
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.TabSheet3->TabVisible());
    d.PageControl1->UserSelectTab(d.TabSheet3);
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Não existe nenhum registro para ser excluído!");
    vcl::UserClick(d.btn_excluir);
    vcl::UserClick(d.btn_Adiciona);
    EXPECT_TRUE(d.DBGrid2View->UserEditCell(0, 0, "CSN-2026-001"));
    vcl::UserKey(d.DBGrid2, vcl::VK_RETURN);
    EXPECT_EQ(certificados(), "CSN-2026-001");
    EXPECT_EQ(d.Q_Certificado->State(), data::dsInsert);  // the next one started
    // Enter on the empty new row writes nothing and starts no other.
    vcl::UserKey(d.DBGrid2, vcl::VK_RETURN);
    EXPECT_EQ(d.Q_Certificado->RecordCount(), 2);
    EXPECT_TRUE(d.DBGrid2View->UserEditCell(1, 0, "CSN-2026-002"));
    vcl::UserKey(d.DBGrid2, vcl::VK_RETURN);
    EXPECT_EQ(certificados(), "CSN-2026-001,CSN-2026-002");
    d.Q_Certificado->Cancel();
    d.Q_Certificado->First();
    vcl::UserClick(d.btn_excluir);
    EXPECT_EQ(certificados(), "CSN-2026-002");
  });
}

}  // namespace

namespace {

// The demo's load: the clerk picks today's weighing, weighs the item left, types the seal and
// closes it; the billing list then shows it ready to bill.
TEST_F(DetalheRomaneio, TheDemoLoadIsWeighedAndClosedForBilling) {
  std::int64_t carga = CargaDemo("Pesar e fechar para faturamento.");
  Detalhe(carga, [&](Janela& d) {
    EXPECT_TRUE(d.TabSheet3->TabVisible());  // the company keeps sanitary certificates
    dialogos.Modal("", [](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      ASSERT_TRUE(f.Query->Active());
      f.Query->First();  // today's, the newest
      vcl::UserClick(f.B_OK);
    });
    vcl::UserClick(d.btn_pesagem);
    EXPECT_EQ(d.Romaneio_Campo("PLACA_VEICULO")->AsString(), "IYQ7C35");
    // The item still to weigh: the last one of the list.
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int ultima = v->ViewRowCount() - 1, peso = 0, quantidade = 0;
    while (v->VisibleColumns(peso)->FieldName != "QUANTIDADE_PESO") ++peso;
    while (v->VisibleColumns(quantidade)->FieldName != "QUANTIDADE_EXPEDIDO") ++quantidade;
    EXPECT_TRUE(v->UserEditCell(ultima, quantidade, "2"));
    EXPECT_TRUE(v->UserEditCell(ultima, peso, "40,35"));
    vcl::UserTypeChars(d.DBEdit6, "LC-0046001");
    testsupport::Screenshot(d, "DetalheRomaneio_Demo");
    Fecha(d);
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("PLACA_VEICULO || '/' || ID_PESAGEM || '/' || NUMERO_LACRE || '/' ||"
                  " USUARIO_LIBERACAO_FATURAMENTO",
                  carga),
            "IYQ7C35/4/LC-0046001/MSILVA");
  // The missing item was cancelled by the close.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I JOIN ZELTA_VEN.PEDIDO P"
                  " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_ROMANEIO = :R"
                  " AND I.ROTULO = 'CANCELADO' AND I.QUANTIDADE = 0",
                  {{"R", carga}}),
            "1");
  EXPECT_EQ(Situacoes()[carga], "A");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The clerk types the quantity, Tab, the weight, Enter, at the keyboard: the values are taken
// and the terminal stays quiet.
TEST_F(DetalheRomaneio, QuantityTabWeightAtTheKeyboard) {
  std::int64_t carga = CargaDemo("Pesar e fechar para faturamento.");
  testsupport::MensagensQt mensagens;
  Detalhe(carga, [&](Janela& d) {
    vcl::TcxGridDBTableView* v = d.grdFamiliaGrupoDBTableView1;
    int peso = 0, quantidade = 0;
    while (v->VisibleColumns(peso)->FieldName != "QUANTIDADE_PESO") ++peso;
    while (v->VisibleColumns(quantidade)->FieldName != "QUANTIDADE_EXPEDIDO") ++quantidade;
    const int ultima = d.grdFamiliaGrupo->ShownRowCount() - 1;
    testsupport::CelulaAtual(d.grdFamiliaGrupo, ultima, quantidade);
    testsupport::DigitaDoSistema(d.grdFamiliaGrupo, "2");
    testsupport::TeclaDoSistema(d, vcl::VK_TAB);
    testsupport::DigitaDoSistema(d.grdFamiliaGrupo, "40,35");
    testsupport::TeclaDoSistema(d, vcl::VK_RETURN);
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat(), 40.35);
  });
  for (const std::string& m : mensagens.Textos()) ADD_FAILURE() << m;
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

TEST_F(CargaPropria, TheFreightCommandOpensTheDetailInFreightMode) {
  Abre();
  EXPECT_TRUE(janela->b_frete->Enabled());
  // The button and its menu item stay hidden, shortcut and all: no hand reaches the command.
  EXPECT_FALSE(janela->b_frete->Visible());
  PeriodoDoDia(DiasAtras(romaneio));
  ClicaCarga(romaneio);
  bool freteNaJanela = false;
  dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [&](vcl::TForm& f) {
    auto& d = static_cast<Janela&>(f);
    freteNaJanela = janela->frete && d.TBS_frete->TabVisible();
    EXPECT_FALSE(janela->grava_romaneio);
    vcl::UserClick(d.B_Sair);
  });
  janela->b_freteClick(nullptr);
  EXPECT_TRUE(freteNaJanela);
  EXPECT_FALSE(janela->frete);
  EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
  EXPECT_TRUE(janela->b_faturar->Enabled());
  // Nothing weighed, expedited or to bill left on the load: billing is offered no more.
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0, QUANTIDADE_EXPEDIDO = 0,"
       " QUANTIDADE_FATURAR = 0 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  dialogos.Modal("F_Faturamento_Detalhe_Romaneio",
                 [](vcl::TForm& f) { vcl::UserClick(static_cast<Janela&>(f).B_Sair); });
  janela->b_freteClick(nullptr);
  EXPECT_FALSE(janela->b_faturar->Enabled());
  EXPECT_FALSE(janela->Faturar1->Enabled());
}

}  // namespace

namespace {

TEST_F(CargaPropria, AClientAbroadTakesThePlateMasksAwayAndOpensTheBatchNumber) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET INF_NUMERO_LOTE_PRODUTO = 1 WHERE CODIGO_EMPRESA = 1");
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.DBEdit1->EditMask(), "lll 9a99");  // RS
    EXPECT_TRUE(d.colLote->Visible());
    EXPECT_FALSE(d.colLote->Editing);
  });
  Exec(
      "UPDATE ZELTA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'E' WHERE ID_ENTIDADE ="
      " (SELECT ID_ENTIDADE FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C)",
      {{"C", Cliente()}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.v_pedido_exportacao);
    EXPECT_EQ(d.DBEdit1->EditMask(), "");
    EXPECT_EQ(d.DBEdit17->EditMask(), "");
    EXPECT_TRUE(d.colLote->Editing);
  });
}

}  // namespace

namespace {

TEST_F(CargaPropria, AnItemAlreadyInAnExportRemittanceKeepsItsFigures) {
  Exec(
      "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  Detalhe(romaneio, [&](Janela& d) { EXPECT_TRUE(d.colPeso->Editing); });
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
      " SEQUENCIAL_ITEM_PEDIDO) VALUES (1, :I)",
      {{"I", item}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_FALSE(d.colPeso->Editing);
    EXPECT_FALSE(d.colQuantidade->Editing);
  });
}

}  // namespace

namespace {

constexpr const char* kVeiculoAtivo =
    "(SELECT MIN(CODIGO_EQUIPAMENTO) FROM ZELTA_FRO.EQUIPAMENTO WHERE ATIVO_INATIVO = 'A')";

// A load in freight mode: modality 0, the company closes freight in billing, carrier 1 and a
// vehicle on the load, and the clerk may close freight.
class FreteCarga : public CargaPropria {
 protected:
  void SetUp() override {
    CargaPropria::SetUp();
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 0, SEQUENCIAL_TRANSPORTADORA = 1,"
        " CODIGO_VEICULO = " +
            std::string(kVeiculoAtivo) + " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
    Parametros(1, 0);
    Direito(1);
  }
  void Parametros(int automatico, int previstoRealizado) {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1,"
        " CALCULA_FRETE_AUTOMATICO = :A, VALIDAR_FRETE_PREV_REALIZADO = :V WHERE CODIGO_EMPRESA = "
        "1",
        {{"A", automatico}, {"V", previstoRealizado}});
  }
  void Direito(int permite) {
    Exec(
        "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = :P WHERE USERNAME = "
        "'MSILVA'",
        {{"P", permite}});
  }
};

TEST_F(FreteCarga, TheClerkClosesAndReopensTheLoadsFreight) {
  Detalhe(romaneio, [&](Janela& d) {
    ASSERT_TRUE(d.TBS_frete->TabVisible());
    EXPECT_TRUE(d.b_FecharFrete->Enabled());
    EXPECT_EQ(d.b_FecharFrete->Caption(), "Fechar Frete");
    EXPECT_TRUE(d.Panel1->Enabled());
    d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
    testsupport::Screenshot(d, "DetalheRomaneio_FreteAberto");
    // Answered No: nothing is stamped.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Deseja fechar o cálculo do frete ?");
    vcl::UserClick(d.b_FecharFrete);
    EXPECT_TRUE(d.Romaneio_Campo("DATA_FECHAMENTO_FRETE")->IsNull());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja fechar o cálculo do frete ?");
    vcl::UserClick(d.b_FecharFrete);
    EXPECT_EQ(d.b_FecharFrete->Caption(), "Reabrir Frete");
    EXPECT_FALSE(d.Panel1->Enabled());
    EXPECT_FALSE(d.TBS_frete->Enabled());
  });
  EXPECT_EQ(Banco("USUARIO_FECHAMENTO_FRETE", romaneio), "MSILVA");
  EXPECT_FALSE(Banco("DATA_FECHAMENTO_FRETE", romaneio).empty());
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.b_FecharFrete->Caption(), "Reabrir Frete");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja desfazer o fechamento do cálculo do frete ?");
    vcl::UserClick(d.b_FecharFrete);
    EXPECT_EQ(d.b_FecharFrete->Caption(), "Fechar Frete");
    EXPECT_TRUE(d.Panel1->Enabled());
  });
  EXPECT_EQ(Banco("NVL(USUARIO_FECHAMENTO_FRETE, '-')", romaneio), "-");
  EXPECT_EQ(Banco("NVL(TO_CHAR(DATA_FECHAMENTO_FRETE), '-')", romaneio), "-");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FreteCarga, ClosingNeedsCarrierAndVehicle) {
  struct Caso {
    const char* coluna;
    const char* aviso;
  } casos[] = {
      {"SEQUENCIAL_TRANSPORTADORA",
       "Atenção! É necessário informar a Transportadora. Por favor verifique."},
      {"CODIGO_VEICULO", "Atenção! É necessário informar o Veículo. Por favor verifique."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    Exec(std::string("UPDATE ZELTA_VEN.ROMANEIO SET ") + c.coluna +
             " = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    Detalhe(romaneio, [&](Janela& d) {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.aviso);
      vcl::UserClick(d.b_FecharFrete);
      EXPECT_TRUE(d.Romaneio_Campo("DATA_FECHAMENTO_FRETE")->IsNull());
    });
    EXPECT_EQ(Banco("NVL(TO_CHAR(DATA_FECHAMENTO_FRETE), '-')", romaneio), "-");
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 1, CODIGO_VEICULO = " +
             std::string(kVeiculoAtivo) + " WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
  }
}

// The commands in the window by mode, modality, right and closing.
TEST_F(FreteCarga, TheFreightCommandsFollowTheClerksRightAndTheClosing) {
  struct Caso {
    int automatico, previstoRealizado, direito;
    bool fechado;
    bool fecharVisivel, fecharHabilitado;
    const char* legenda;
    bool painel;
  } casos[] = {
      {1, 0, 1, false, true, true, "Fechar Frete", true},
      {1, 0, 0, false, true, false, "Fechar Frete", false},
      {1, 0, 1, true, true, true, "Reabrir Frete", false},
      {0, 0, 1, true, true, true, "Reabrir Frete", true},
      {0, 0, 0, false, true, false, "Fechar Frete", true},
      {1, 1, 1, false, false, true, "Fechar Frete", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << c.automatico << c.previstoRealizado << c.direito << c.fechado);
    Parametros(c.automatico, c.previstoRealizado);
    Direito(c.direito);
    Exec(std::string("UPDATE ZELTA_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = ") +
             (c.fechado ? "SYSDATE" : "NULL") + " WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    Detalhe(romaneio, [&](Janela& d) {
      EXPECT_EQ(d.b_FecharFrete->Visible(), c.fecharVisivel);
      EXPECT_EQ(d.b_FecharFrete->Enabled(), c.fecharHabilitado);
      EXPECT_EQ(d.b_FecharFrete->Caption(), c.legenda);
      EXPECT_EQ(d.Panel1->Enabled(), c.painel);
    });
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// A freight-mode load priced by the carrier's set-up: sector 901 at 350 km, a vehicle of
// fleet type 901 with 20000 kg capacity, one order of 18000 kg gross, the carrier's
// calculation 901 (unloading 15 per tonne, toll 40, insurance 12.50) and the sector's price
// item by weight at 0.085 per kg for that fleet type.
class FreteTabela : public FreteCarga {
 protected:
  void SetUp() override {
    FreteCarga::SetUp();
    Exec(
        "INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO,"
        " DISTANCIA_KM) VALUES (901, '901', 'Serra Gaúcha', 350)");
    Exec(
        "INSERT INTO ZELTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO, CAPACIDADE_KG)"
        " VALUES (901, 'Truck refrigerado', 14000)");
    Exec("UPDATE ZELTA_FRO.EQUIPAMENTO SET ID_TIPO_FROTA = 901, CAPACIDADE_CARGA = 20000"
         " WHERE CODIGO_EQUIPAMENTO = " +
         std::string(kVeiculoAtivo));
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_SETOR_ENTREGA = 901 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    PesoBruto(pedido, 18000);
    Exec(
        "INSERT INTO ZELTA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO,"
        " UTILIZA_DESPESAS_DESCARGA, UTILIZA_DESPESAS_PEDAGIO, UTILIZA_DESPESAS_SEGURO,"
        " PERMITE_ALTERAR_PEDAGIO, VALOR_PEDAGIO, VALOR_SEGURO, VALOR_DESPESAS_ADICIONAIS,"
        " VALOR_DESCARGA_TONELADA, DESCONSIDERAR_CAPACIDADE)"
        " VALUES (901, 'Carga fechada', 1, 1, 1, 1, 40, 12.5, 0, 15, 0)");
    Exec(
        "DELETE FROM ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA"
        " WHERE SEQUENCIAL_TRANSPORTADORA = 1 AND CODIGO_EMPRESA = 1");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA (SEQUENCIAL_TRANSPORTADORA,"
        " CODIGO_EMPRESA, ID_CALCULO_FRETE) VALUES (1, 1, 901)");
    Exec(
        "INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO (ID_PRECO_FRETE_DESTINO, DESCRICAO,"
        " TIPO_CALCULO_FRETE) VALUES (901, 'Tabela Serra', 0)");
    Exec(
        "INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM,"
        " ID_PRECO_FRETE_DESTINO, ID_CALCULO_FRETE, ID_SETOR_ENTREGA, TIPO_VALOR)"
        " VALUES (901, 901, 901, 901, 'P')");
    Exec(
        "INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_ITEM,"
        " ID_TIPO_FROTA, VALOR) VALUES (901, 901, 0.085)");
  }
  void PesoBruto(std::int64_t p, double peso) {
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = :B WHERE SEQUENCIAL_PEDIDO = :P",
         {{"B", peso}, {"P", p}});
  }
  double Numero(const std::string& sql, std::int64_t chave) {
    rtl::Variant v = Scalar(sql, {{"K", chave}});
    return v.IsNull() ? 0 : v.AsFloat();
  }
  static double Valor(Janela& d, const char* campo) {
    data::TField* f = d.Romaneio_Campo(campo);
    return f->IsNull() ? 0 : f->AsFloat();
  }
};

TEST_F(FreteTabela, TheCarriersSetUpProposesTheLoadsFreightValues) {
  struct Caso {
    double pesoBruto;
    int desconsiderar;
    double descarga;
  } casos[] = {{18000, 0, 300}, {18000, 1, 270}, {22000, 0, 330}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.pesoBruto << " " << c.desconsiderar);
    PesoBruto(pedido, c.pesoBruto);
    Exec("UPDATE ZELTA_VEN.CALCULO_FRETE SET DESCONSIDERAR_CAPACIDADE = :D"
         " WHERE ID_CALCULO_FRETE = 901",
         {{"D", c.desconsiderar}});
    Detalhe(romaneio, [&](Janela& d) {
      EXPECT_EQ(d.LbValorFrete->Caption(), "Valor Frete (Kg)");
      EXPECT_DOUBLE_EQ(Valor(d, "VALOR_FRETE_TABELA"), 0.085);
      EXPECT_DOUBLE_EQ(Valor(d, "VALOR_DESCARGA"), c.descarga);
      EXPECT_DOUBLE_EQ(Valor(d, "VALOR_PEDAGIO"), 40);
      EXPECT_DOUBLE_EQ(Valor(d, "VALOR_SEGURO"), 12.5);
      EXPECT_TRUE(d.vPermiteAlterarPedagio);
      EXPECT_FALSE(d.vPermiteAlterarSeguro);
      EXPECT_EQ(d.edtCapacidade->Text(), "20.000,000");
      EXPECT_EQ(d.lblDistanciaKm->Caption(), "350,00");
      EXPECT_EQ(d.lblTabela->Caption(), "901 - Tabela Serra");
      EXPECT_TRUE(d.b_CalcularFrete->Enabled());
      EXPECT_TRUE(d.btnAlterarFrete->Visible());
      EXPECT_FALSE(d.tbsFreteManual->TabVisible());
    });
  }
  // A justification saved with the values keeps them from being proposed again.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET JUSTIFICATIVA_ALTERACAO_FRETE = 'Negociado com a "
       "transportadora', VALOR_DESCARGA = 99 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) { EXPECT_DOUBLE_EQ(Valor(d, "VALOR_DESCARGA"), 99); });
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FreteTabela, TheClerkCalculatesTheFreightOfTheOrders) {
  const std::int64_t segundo = Pedido(romaneio);
  PesoBruto(segundo, 2000);
  PesoBruto(pedido, 16000);
  Detalhe(romaneio, [&](Janela& d) {
    d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
    ASSERT_EQ(d.Q_FretePedidoAutomatico->RecordCount(), 2);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja calcular o frete ?");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Frete Calculado !");
    vcl::UserClick(d.b_CalcularFrete);
    testsupport::Screenshot(d, "DetalheRomaneio_FreteCalculado");
  });
  // 0.085 x 18000 kg + 300 unloading + 40 toll + 12.50 insurance, shared by gross weight.
  const char* pagar = "SELECT VALOR_FRETE_PAGAR FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :K";
  EXPECT_DOUBLE_EQ(Numero(pagar, pedido), 1673.33);
  EXPECT_DOUBLE_EQ(Numero(pagar, segundo), 209.17);
  EXPECT_DOUBLE_EQ(
      Numero("SELECT VALOR_FRETE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :K", romaneio),
      1882.5);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FreteTabela, CalculatingIsRefusedByTableKindClosingAndAMissingValue) {
  struct Caso {
    const char* tipo;
    double preco;
    bool fechado;
    const char* recusa;
  } casos[] = {
      {"K", 0.085, false,
       "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
       "somente no programa de Fechamento Frete Venda."},
      {"P", 0.085, true,
       "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
       "operação deverá ser desfeito o fechamento do mesmo !"},
      {"M", 0, false,
       "ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Km), existente no "
       "quadro \"Fretes\" !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Exec("UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM SET TIPO_VALOR = :T", {{"T", c.tipo}});
    Exec("UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA SET VALOR = :V", {{"V", c.preco}});
    Exec(std::string("UPDATE ZELTA_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = ") +
             (c.fechado ? "SYSDATE" : "NULL") + " WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    Detalhe(romaneio, [&](Janela& d) {
      // A closed freight disables the command; the check stands behind it all the same.
      EXPECT_EQ(d.b_CalcularFrete->Enabled(), !c.fechado);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja calcular o frete ?");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.recusa);
      if (c.fechado)  // the guard behind the disabled button, which no click reaches
        vcl::Application->Dispatch(&d, [&d] { d.b_CalcularFreteClick(nullptr); });
      else
        vcl::UserClick(d.b_CalcularFrete);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :K"
                     " AND VALOR_FRETE_PAGAR IS NOT NULL",
                     romaneio),
              0);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// "&Alterar": another employee confirms with user name and password; the values are saved
// only with a justification of at least 15 characters.
TEST_F(FreteTabela, TheFreightValueIsChangedUnderAnotherEmployeesAuthority) {
  auto confirma = [&](const char* usuario) {
    dialogos.Modal("F_Login_Confirmacao", [usuario](vcl::TForm& f) {
      auto& l = dynamic_cast<TDialogoSenha&>(f);
      vcl::UserKey(l.Usuario, 'A', vcl::ssCtrl);  // over the user the dialog proposes
      vcl::UserTypeChars(l.Usuario, usuario);
      vcl::UserTypeChars(l.Senha, testsupport::kDemoPassword);
      vcl::UserClick(l.B_OK);
    });
  };
  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 0"
       " WHERE USERNAME = 'RSOUZA'");
  Detalhe(romaneio, [&](Janela& d) {
    d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
    confirma("RSOUZA");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário sem permissão para alterar o frete !");
    vcl::UserClick(d.btnAlterarFrete);
  });
  EXPECT_EQ(Banco("NVL(JUSTIFICATIVA_ALTERACAO_FRETE, '-')", romaneio), "-");

  Exec("UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 1"
       " WHERE USERNAME = 'RSOUZA'");
  Detalhe(romaneio, [&](Janela& d) {
    d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
    confirma("RSOUZA");
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio_Frete", [&](vcl::TForm& f) {
      auto& v = dynamic_cast<TF_Faturamento_Detalhe_Romaneio_Frete&>(f);
      EXPECT_EQ(v.LbValorFrete->Caption(), "Valor Frete (Kg)");
      EXPECT_FALSE(v.edtValorPedagio->ReadOnly());  // the set-up lets the toll change
      EXPECT_TRUE(v.edtValorSeguro->ReadOnly());
      vcl::UserKey(v.edtValorFrete, 'A', vcl::ssCtrl);
      vcl::UserTypeChars(v.edtValorFrete, "0,09");
      vcl::UserTypeChars(v.DBMemo1, "Frete acordado");  // 14 characters
      testsupport::Screenshot(v, "DetalheRomaneio_ValorFrete");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "É Necessário informar uma Justificativa maior que 15 caracteres");
      vcl::UserClick(v.B_Grava);
      EXPECT_EQ(f.ModalResult(), vcl::mrNone);
      vcl::UserTypeChars(v.DBMemo1, "!");  // 15
      vcl::UserClick(v.B_Grava);
    });
    vcl::UserClick(d.btnAlterarFrete);
    EXPECT_FALSE(F_Faturamento->GravandoFreteRomaneio);
  });
  EXPECT_EQ(Banco("JUSTIFICATIVA_ALTERACAO_FRETE", romaneio), "Frete acordado!");
  EXPECT_DOUBLE_EQ(
      Numero("SELECT VALOR_FRETE_TABELA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :K",
             romaneio),
      0.09);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FreteTabela, TheContainersFreightIsOfferedWhenItDiffers) {
  Exec("INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER,"
       " VALOR_FRETE) VALUES (901, :P, 'MSKU1234565', 0.12)",
       {{"P", pedido}});
  // The load's freight follows its orders' payable freight while it is open.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = 0.10 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  for (vcl::TModalResult resposta : {vcl::mrNo, vcl::mrYes}) {
    Detalhe(romaneio, [&](Janela& d) {
      EXPECT_DOUBLE_EQ(Valor(d, "VALOR_FRETE"), 0.10);
      dialogos.Expect(DialogKind::MessageBox, resposta,
                      "O Valor do Frete informado no Container(0,1200) está diferente do valor "
                      "informado no Fechamento dessa tela(0,1000).\rDeseja usar o valor "
                      "informado no Container?");
      vcl::Application->Dispatch(&d, [&d] { d.validarFreteContainer(false); });
      EXPECT_DOUBLE_EQ(Valor(d, "VALOR_FRETE"), resposta == vcl::mrYes ? 0.12 : 0.10);
    });
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// The same load with freight kept by hand: the clerk types the freight per kg and the
// database spreads it over the orders.
class FreteManual : public FreteTabela {
 protected:
  void SetUp() override {
    FreteTabela::SetUp();
    Parametros(0, 0);
  }
  // A further order of the load for the client `ordem` (0 the first), with its gross weight.
  std::int64_t PedidoDe(int ordem, double peso) {
    const std::int64_t p = ordem == 0 ? pedido : Pedido(romaneio);
    const rtl::Variant cliente = Scalar(
        "SELECT CODIGO_CLIENTE FROM (SELECT CODIGO_CLIENTE, ROW_NUMBER() OVER (ORDER BY "
        "CODIGO_CLIENTE) N FROM ZELTA_FIN.CLIENTE) X WHERE N = :N",
        {{"N", ordem + 1}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE = :C WHERE SEQUENCIAL_PEDIDO = :P",
         {{"C", cliente}, {"P", p}});
    PesoBruto(p, peso);
    return p;
  }
  void UfCliente(std::int64_t p, const std::string& uf) {
    Exec("UPDATE ZELTA_FIN.CLIENTE SET UF = :U WHERE CODIGO_CLIENTE ="
         " (SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P)",
         {{"U", uf}, {"P", p}});
  }
  std::string UfEmpresa() { return Texto("SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"); }
};

// Each order's share: the capacity's freight by gross weight plus the order's extra expense;
// above capacity, the order's own weight at its freight per kg.
TEST_F(FreteManual, EachOrdersShareOfTheLoadsFreight) {
  struct Caso {
    double capacidade, peso1, peso2, despesa1;
    double share1, share2;
  } casos[] = {
      {20000, 6000, 12000, 25, 691.67, 1333.33},
      {15000, 6000, 12000, 25, 625, 1200},
      {20000, 0, 12000, 25, 0, 2000},
  };
  const std::int64_t p1 = PedidoDe(0, 0), p2 = PedidoDe(1, 0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.capacidade << " " << c.peso1);
    Exec("UPDATE ZELTA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = :C WHERE ID_TIPO_FROTA = 901",
         {{"C", c.capacidade}});
    PesoBruto(p1, c.peso1);
    PesoBruto(p2, c.peso2);
    Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_FRETE = 0.10, DESPESA_ADICIONAL = :D"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"D", c.despesa1}, {"P", p1}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET VALOR_FRETE = 0.10 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", p2}});
    Detalhe(romaneio, [&](Janela& d) {
      EXPECT_TRUE(d.tbsFreteManual->TabVisible());
      EXPECT_FALSE(d.tbsFreteAutomatico->TabVisible());
      EXPECT_FALSE(d.b_CalcularFrete->Visible());
      data::TQuery& q = *d.Q_PedidoFrete;
      ASSERT_EQ(q.RecordCount(), 2);
      q.First();
      EXPECT_DOUBLE_EQ(q.FieldByName("FRETE_PEDIDO")->AsFloat(), c.share1);
      q.Next();
      EXPECT_DOUBLE_EQ(q.FieldByName("FRETE_PEDIDO")->AsFloat(), c.share2);
    });
  }
  // The freight queries round halves away from zero, as the host database does.
  EXPECT_DOUBLE_EQ(Scalar("SELECT ROUND(2.675, 2) FROM DUAL").AsFloat(), 2.68);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Typing the load's freight spreads it and, for a load whose freight the company pays ("E"),
// withholds ICMS on each interstate order's share at its own rate or the company's default.
TEST_F(FreteManual, TypingTheFreightSpreadsItAndWithholdsIcmsOnInterstateOrders) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET RETENCAO_ICMS_FRETE = 1,"
       " RETENCAO_ICMS_FRETE_ALIQUOTA = 12, RETENCAO_ICMS_FRETE_CFOP = 6352"
       " WHERE CODIGO_EMPRESA = 1");
  const std::int64_t a = PedidoDe(0, 6000), b = PedidoDe(1, 6000), c = PedidoDe(2, 6000);
  UfCliente(a, UfEmpresa() == "SC" ? "PR" : "SC");
  UfCliente(b, UfEmpresa() == "MG" ? "SP" : "MG");
  UfCliente(c, UfEmpresa());
  Exec("UPDATE ZELTA_VEN.PEDIDO SET FRETE_ALIQUOTA_ICMS_RETENCAO = 7 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", b}});
  for (const char* frete : {"C", "E"}) {
    SCOPED_TRACE(frete);
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET FRETE = :F, VALOR_FRETE_TABELA = NULL"
         " WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"F", std::string(frete)}, {"R", romaneio}});
    const bool retem = std::string(frete) == "E";
    Detalhe(romaneio, [&](Janela& d) {
      EXPECT_EQ(d.vReterICMSFrete, retem);
      EXPECT_EQ(d.colValorRetencao->Visible(), retem);
      d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
      vcl::UserKey(d.edtValorFrete, 'A', vcl::ssCtrl);
      vcl::UserTypeChars(d.edtValorFrete, "0,10");
      vcl::UserClick(d.edtValorDescarga);
      if (retem) testsupport::Screenshot(d, "DetalheRomaneio_FreteManual");
    });
    const char* pagar =
        "SELECT VALOR_FRETE_PAGAR FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :K";
    for (std::int64_t p : {a, b, c}) EXPECT_DOUBLE_EQ(Numero(pagar, p), 666.67);
    const char* retido =
        "SELECT NVL(FRETE_VALOR_ICMS_RETENCAO, -1) FROM ZELTA_VEN.PEDIDO WHERE "
        "SEQUENCIAL_PEDIDO = :K";
    EXPECT_DOUBLE_EQ(Numero(retido, a), retem ? 80.0 : -1);
    EXPECT_DOUBLE_EQ(Numero(retido, b), retem ? 46.67 : -1);
    EXPECT_DOUBLE_EQ(Numero(retido, c), -1);
  }
  struct Gravado {
    std::int64_t pedido;
    double aliquota;
  } gravados[] = {{a, 12}, {b, 7}};
  for (const Gravado& g : gravados) {
    auto coluna = [&](const std::string& nome) {
      return Numero("SELECT " + nome + " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :K",
                    g.pedido);
    };
    EXPECT_DOUBLE_EQ(coluna("FRETE_ALIQUOTA_ICMS_RETENCAO"), g.aliquota);
    EXPECT_DOUBLE_EQ(coluna("FRETE_CFOP_RETENCAO"), 6352);
    EXPECT_DOUBLE_EQ(coluna("FRETE_BASE_ICMS_RETENCAO"), 666.67);
    EXPECT_DOUBLE_EQ(coluna("FRETE_VALOR_SERVICO_RETENCAO"), 666.67);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// A load shipped from warehouse 901, whose return layout reads order (6), product (6) and
// weight (8); the return note already chosen.
class ExpedicaoArmazem : public CargaPropria {
 protected:
  void SetUp() override {
    CargaPropria::SetUp();
    // The return note is the warehouse administrator's.
    Exec("INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME, ID_ENTIDADE,"
         " ID_LAYOUT_INTEGRACAO_RET_FAT) VALUES (901, 'Armazém Frio Porto', 901, 77)");
    Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " CODIGO_FORNECEDOR) VALUES (901, 1, 901)");
    Exec("INSERT INTO ZELTA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP)"
         " VALUES (701, 77)");
    const struct {
      const char* nome;
      int posicao, tamanho;
    } campos[] = {{"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6}, {"PESO", 13, 8}};
    int id = 1;
    for (const auto& c : campos)
      Exec("INSERT INTO ZELTA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO,"
           " NOME, POSICAO_INICIAL, TAMANHO) VALUES (:I, 701, :N, :P, :T)",
           {{"I", id++}, {"N", std::string(c.nome)}, {"P", c.posicao}, {"T", c.tamanho}});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_ARMAZEM_EXPORTACAO = 901, LOCAL_EXPEDICAO = 'A',"
         " SEQUENCIAL_NOTA_ENTRADA = 901 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
    produto = Texto("SELECT CODIGO_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
                    {{"P", Produto()}});
    caminho = ::testing::TempDir() + "retorno_armazem.txt";
  }
  struct Caixas {
    std::int64_t pedido;
    int quantas;
  };
  void Arquivo(std::initializer_list<Caixas> partes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    char linha[64];
    for (const Caixas& c : partes)
      for (int i = 0; i < c.quantas; ++i) {
        std::snprintf(linha, sizeof linha, "%06lld%6s%8s\r\n", static_cast<long long>(c.pedido),
                      produto.c_str(), "10.125");
        f << linha;
      }
  }
  std::string produto, caminho;
};

TEST_F(ExpedicaoArmazem, TheClerkImportsTheWarehousesReturnFileAndUndoesIt) {
  const std::string peso = Item("QUANTIDADE_PESO");
  Detalhe(romaneio, [&](Janela& d) {
    ASSERT_TRUE(d.TabExpedicaoArmazem->TabVisible());
    d.PageControl1->UserSelectTab(d.TabExpedicaoArmazem);
    EXPECT_EQ(d.btnImportar->Caption(), "&Importar");
    EXPECT_FALSE(d.B_Detalhes->Enabled());
    // Cancelling the file dialog starts nothing.
    dialogos.Expect(DialogKind::OpenFile, vcl::mrCancel);
    vcl::UserClick(d.btnImportar);
    EXPECT_FALSE(db().InTransaction());

    // An order not of this load is an obligatory inconsistency: nothing is applied, not even
    // the lines of the load's own order.
    Arquivo({{pedido, 3}, {999998, 2}});
    dialogos.AnswerText(caminho);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "O Arquivo possui inconsistências. Por favor, verifique! ");
    vcl::UserClick(d.btnImportar);
    EXPECT_EQ(d.btnImportar->Caption(), "Desfazer &Importar");
    EXPECT_TRUE(d.tbsInconsistencias->TabVisible());
    EXPECT_FALSE(d.B_Detalhes->Enabled());
    EXPECT_FALSE(d.edtNotaRetorno->Enabled());
    EXPECT_EQ(Item("QUANTIDADE_PESO"), peso);
    d.pgcArmazem->UserSelectTab(d.tbsInconsistencias);
    testsupport::Screenshot(d, "DetalheRomaneio_InconsistenciasArmazem");

    vcl::UserClick(d.btnImportar);  // undo
    EXPECT_EQ(d.btnImportar->Caption(), "&Importar");
    EXPECT_FALSE(d.tbsInconsistencias->TabVisible());
    EXPECT_TRUE(d.edtNotaRetorno->Enabled());

    Arquivo({{pedido, 10}});
    dialogos.AnswerText(caminho);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Arquivo Importado com Sucesso! ");
    vcl::UserClick(d.btnImportar);
    EXPECT_EQ(d.btnImportar->Caption(), "Desfazer &Importar");
    ASSERT_TRUE(d.B_Detalhes->Enabled());
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio_Remessa", [&](vcl::TForm& f) {
      auto& r = dynamic_cast<TF_Faturamento_Detalhe_Romaneio_Remessa&>(f);
      EXPECT_EQ(r.Q_Remessa->RecordCount(), 10);
      EXPECT_DOUBLE_EQ(r.Q_Remessa->FieldByName("PESO_TOTAL")->AsFloat(), 101.25);
      testsupport::Screenshot(r, "DetalheRomaneio_RemessaArmazem");
      vcl::UserClick(r.B_Sair);
    });
    vcl::UserClick(d.B_Detalhes);
  });
  EXPECT_EQ(Item("QUANTIDADE_PESO"), "101,25");
  EXPECT_EQ(Banco("CASE WHEN ARQUIVO_IMPORTADO IS NULL THEN 'N' ELSE 'S' END", romaneio), "S");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(ExpedicaoArmazem, WithoutReturnNoteOrLayoutNothingIsAsked) {
  const std::string peso = Item("QUANTIDADE_PESO");
  // Refused: nothing imported, the button still offers the import.
  auto nadaImportado = [&](Janela& d) {
    EXPECT_EQ(d.btnImportar->Caption(), "&Importar");
    EXPECT_FALSE(d.B_Detalhes->Enabled());
    EXPECT_FALSE(db().InTransaction());
  };
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "É necessário informar a Nota de Retorno! ");
    vcl::UserClick(d.btnImportar);
    nadaImportado(d);
  });
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_NOTA_ENTRADA = 901 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Exec("DELETE FROM ZELTA_VEN.LAYOUT_IMP_CAMPO");
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro "
                    "do Armazém ! ");
    vcl::UserClick(d.btnImportar);
    nadaImportado(d);
  });
  EXPECT_EQ(Item("QUANTIDADE_PESO"), peso);
  EXPECT_EQ(Banco("CASE WHEN ARQUIVO_IMPORTADO IS NULL THEN 'N' ELSE 'S' END", romaneio), "N");
}

}  // namespace

namespace {

// An export order of batch formation: its two items (materials 7001 and 7002) left the
// exporter's warehouse under the authorised remittance NF-e 4455 (25 and 30 units); another
// load's order already exported 5 of material 7001 under it.
class RemessaFormacao : public CargaPropria {
 protected:
  void SetUp() override {
    CargaPropria::SetUp();
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_LOTE = 1"
         " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
    const std::int64_t produto2 =
        Scalar("SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO > :P",
               {{"P", Produto()}})
            .AsInteger();
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 7001 WHERE SEQUENCIAL_PRODUTO = :P",
         {{"P", Produto()}});
    Exec("UPDATE ZELTA_VEN.PRODUTO SET CODIGO_MATERIAL = 7002 WHERE SEQUENCIAL_PRODUTO = :P",
         {{"P", produto2}});
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, MODO_EMBARQUE)"
         " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 12, 12, 'B')",
         {{"P", pedido}, {"PROD", produto2}});
    item2 = Scalar("SELECT MAX(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO WHERE "
                   "SEQUENCIAL_PEDIDO = :P",
                   {{"P", pedido}})
                .AsInteger();
    Exec("INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
         " DESCRICAO, REMESSA_FORMACAO_LOTE) VALUES (6905, 'S', 'Remessa formação de lote', 1)");
    Exec("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO, SERIE,"
         " ESPECIE, NOME_DEST, DATA_EMISSAO) VALUES (9001, 'A', 4455, '1', 'NFE',"
         " 'Trading Exportadora Sul Ltda', SYSDATE - 3)");
    Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
         " SITUACAO, ID_NOTA_FISCAL) VALUES (9001, 1, 4455, 'I', 9001)");
    int n = 1;
    for (auto [material, quantidade] : {std::pair{7001, 25}, std::pair{7002, 30}})
      Exec("INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL,"
           " QUANTIDADE, CFOP, UNIDADE_MEDIDA) VALUES (:I, 9001, :M, :Q, 6905, 'KG')",
           {{"I", 90000 + n++}, {"M", material}, {"Q", quantidade}});
    NovoRomaneio outro;
    const std::int64_t outroPedido = Pedido(Romaneio(outro));
    Vinculo(Scalar("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO WHERE "
                   "SEQUENCIAL_PEDIDO = :P",
                   {{"P", outroPedido}})
                .AsInteger(),
            7001, 5);
  }
  void Vinculo(std::int64_t itemPedido, int material, double quantidade) {
    Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
         " SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,"
         " SEQUENCIAL_NOTA_SAIDA) VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO_EXPEDIR.NEXTVAL, :I, :M, :Q,"
         " 'RE-ANTIGO', 9001)",
         {{"I", itemPedido}, {"M", material}, {"Q", quantidade}});
  }
  // Types into the item grid's cell of `linha` and posts the row as the grid does.
  void Celula(TF_FaturamentoRemessaFormacaoLote& f, int linha, const char* coluna,
              const std::string& valor) {
    vcl::TcxGridDBTableView* v = f.grdItensView;
    int c = 0;
    while (v->VisibleColumns(c)->FieldName != coluna) ++c;
    EXPECT_TRUE(v->UserEditCell(linha, c, valor)) << v->ErrorText();
    vcl::Application->Dispatch(&f, [&f] {
      if (f.Q_Itens->State() != data::dsBrowse) f.Q_Itens->Post();
    });
  }
  std::string Links(std::int64_t itemPedido) {
    return Texto("SELECT COUNT(*) || '/' || MAX(QUANTIDADE_EXPORTADA) || '/' || MAX(NUMERO_RE)"
                 " FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                 {{"I", itemPedido}});
  }
  std::int64_t item2 = 0;
};

TEST_F(RemessaFormacao, TheClerkLinksTheExportItemsToTheRemittanceInvoice) {
  auto inclui = [&](Janela& d, const std::function<void(TF_FaturamentoRemessaFormacaoLote&)>& p) {
    dialogos.Modal("F_FaturamentoRemessaFormacaoLote", [&](vcl::TForm& f) {
      p(dynamic_cast<TF_FaturamentoRemessaFormacaoLote&>(f));
    });
    vcl::UserClick(d.btnInserirRemessaFormacaoLote);
  };
  Detalhe(romaneio, [&](Janela& d) {
    ASSERT_TRUE(d.tbsRemessaFormacaoLote->TabVisible());
    EXPECT_EQ(d.PageControl1->ActivePage(), d.tbsRemessaFormacaoLote);
    inclui(d, [&](TF_FaturamentoRemessaFormacaoLote& f) {
      // The load's only export order is there at once.
      EXPECT_EQ(f.edtPedido->Text(), std::to_string(pedido));
      EXPECT_FALSE(f.lblCliente->Caption().empty());
      EXPECT_FALSE(f.edtNumeroRE->Enabled());
      vcl::UserKey(f.edtNFeLote, 'A', vcl::ssCtrl);
      vcl::UserTypeChars(f.edtNFeLote, "4455");
      vcl::UserKey(f.edtNFeLote, vcl::VK_TAB);
      ASSERT_EQ(f.Q_Itens->RecordCount(), 2);
      EXPECT_EQ(f.edtNFeLote->Text(), "4455");  // the number, not the key
      EXPECT_EQ(f.lblDestinatario->Caption(), "Trading Exportadora Sul Ltda");
      // 25 sent, 5 exported by the other load: 20 left.
      EXPECT_DOUBLE_EQ(f.Q_Itens->FieldByName("SALDO_REMESSA")->AsFloat(), 20);
      Celula(f, 1, "NUMERO_RE", "RE-PROPRIO");
      vcl::UserTypeChars(f.edtNumeroRE, "2612345678");
      vcl::UserKey(f.edtNumeroRE, vcl::VK_TAB);
      f.Q_Itens->First();
      EXPECT_EQ(rtl::Trim(f.Q_Itens->FieldByName("NUMERO_RE")->AsString()), "2612345678");
      f.Q_Itens->Next();
      EXPECT_EQ(rtl::Trim(f.Q_Itens->FieldByName("NUMERO_RE")->AsString()), "RE-PROPRIO");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor "
                      "verifique! ");
      Celula(f, 0, "QTDE_EXPORTADA", "21");
      Celula(f, 0, "QTDE_EXPORTADA", "20");
      testsupport::Screenshot(f, "RemessaFormacaoLote");
      vcl::UserClick(f.B_Confirmar);
    });
    EXPECT_EQ(d.Q_ItemPedidoExportacao->RecordCount(), 2);
    testsupport::Screenshot(d, "DetalheRomaneio_RemessaFormacaoLote");
    // Confirmed again: the links are replaced, not added.
    inclui(d, [&](TF_FaturamentoRemessaFormacaoLote& f) {
      vcl::UserKey(f.edtNFeLote, 'A', vcl::ssCtrl);
      vcl::UserTypeChars(f.edtNFeLote, "4455");
      vcl::UserKey(f.edtNFeLote, vcl::VK_TAB);
      vcl::UserTypeChars(f.edtNumeroRE, "2699999999");
      vcl::UserKey(f.edtNumeroRE, vcl::VK_TAB);
      Celula(f, 0, "QTDE_EXPORTADA", "15");
      vcl::UserClick(f.B_Confirmar);
    });
  });
  EXPECT_EQ(Links(item), "1/15/2699999999");
  EXPECT_EQ(Links(item2), "1/12/2699999999");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE NUMERO_RE = "
                  "'RE-ANTIGO'"),
            "1");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(RemessaFormacao, AFailedConfirmationKeepsTheLinksThereWere) {
  Vinculo(item, 7001, 3);
  // The key the second new link would take is taken already.
  const std::int64_t proximo = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_PEDIDO_EXPEDIR");
  Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
       " SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA) VALUES (:ID, 0, 0)",
       {{"ID", proximo + 2}});
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Modal("F_FaturamentoRemessaFormacaoLote", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_FaturamentoRemessaFormacaoLote&>(form);
      vcl::UserKey(f.edtNFeLote, 'A', vcl::ssCtrl);
      vcl::UserTypeChars(f.edtNFeLote, "4455");
      vcl::UserKey(f.edtNFeLote, vcl::VK_TAB);
      vcl::UserTypeChars(f.edtNumeroRE, "2612345678");
      vcl::UserKey(f.edtNumeroRE, vcl::VK_TAB);
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Falha ao inserir a Remessa Formação Lote. Erro: ");
      vcl::UserClick(f.B_Confirmar);
      EXPECT_EQ(form.ModalResult(), vcl::mrNone);
      vcl::UserClick(f.B_Cancelar);
    });
    vcl::UserClick(d.btnInserirRemessaFormacaoLote);
  });
  EXPECT_EQ(Links(item), "1/3/RE-ANTIGO");
  EXPECT_EQ(Links(item2), "0//");
  EXPECT_FALSE(db().InTransaction());
}

}  // namespace

namespace {

// The freight payment of a manifest-issuing carrier's load: every check of the payment, a free
// component without its description, the dialog kept open until the components add up to the
// contract, and the payment deleted with its components.
TEST_F(Transporte, TheFreightPaymentIsCheckedAndClosesWhenItsComponentsAddUp) {
  TransportadoraPropriaEmiteMDFe();
  const std::string entidade = Texto("SELECT MIN(ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE");
  auto digita = [](vcl::TDBEdit* e, const std::string& t) {
    vcl::UserKey(e, 'A', vcl::ssCtrl);
    vcl::UserTypeChars(e, t);
  };
  Detalhe(romaneio, [&](Janela& d) {
    d.PageControl1->UserSelectTab(d.tbsTransporte);
    d.pgcTransporte->UserSelectTab(d.tbsPagamentoFrete);
    EXPECT_FALSE(d.B_ModPagFrete->Enabled());
    dialogos.Modal("F_Faturamento_Detalhe_RomaneioPagamentoFrete", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete&>(form);
      auto grava = [&](const char* recusa) {
        if (recusa) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, recusa);
        vcl::UserClick(p.B_Grava);
      };
      grava("É necessário informar o Responsável Pagamento. Por favor, verifique!");
      digita(p.DBEResponsavel, entidade);
      p.MainTable->FieldByName("TIPO_PAGAMENTO")->SetAsInteger(0);
      digita(p.DBEValorTotal, "1000");
      grava("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
      digita(p.DBECNPJ, "11444777000162");
      grava("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o "
            "campo \"Chave PIX\".");
      digita(p.DBEChavePix, "financeiro@transportadora.com.br");
      grava("CNPJ Inválido. Por favor, verifique!");
      digita(p.DBECNPJ, "11444777000161");
      EXPECT_FALSE(p.DBEBanco->Enabled());
      grava("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
      digita(p.DBEValorContrato, "1000");
      testsupport::Screenshot(p, "PagamentoFrete");
      // Saved, but not closed while the components do not make up the contract.
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por "
                      "favor, verifique!");
      vcl::UserClick(p.B_Grava);
      EXPECT_FALSE(form.CloseModal());
      EXPECT_EQ(form.ModalResult(), vcl::mrNone);
      auto componente = [&](const char* tipo, const char* valor, const char* recusa) {
        dialogos.Modal("F_Faturamento_Detalhe_RomaneioCompPagFrete", [&](vcl::TForm& f) {
          auto& c = dynamic_cast<TF_Faturamento_Detalhe_RomaneioCompPagFrete&>(f);
          c.MainTable->FieldByName("TIPO_COMPONENTE")->SetAsString(tipo);
          c.TipoEscolhido();
          digita(c.DBEValor, valor);
          testsupport::Screenshot(c, "F_Faturamento_Detalhe_RomaneioCompPagFrete");
          if (recusa) {
            dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, recusa);
            vcl::UserClick(c.B_Grava);
            EXPECT_FALSE(c.DBEDescricao->ReadOnly());
            digita(c.DBEDescricao, "Estadia do motorista");
          }
          vcl::UserClick(c.B_Grava);
        });
        vcl::UserClick(p.B_AddCompPag);
      };
      componente("99", "600", "É necessário informar a Descrição. Por favor, verifique!");
      componente("04", "399,995", nullptr);
      EXPECT_EQ(p.Q_ComponentesPagFrete->RecordCount(), 2);
      vcl::UserClick(p.B_Sair);
    });
    vcl::UserClick(d.B_AddPagFrete);
    ASSERT_EQ(d.Q_PagamentoFrete->RecordCount(), 1);
    EXPECT_TRUE(d.B_ExcluiPagFrete->Enabled());
  });
  const std::string componentes =
      "SELECT COUNT(*) FROM ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE C"
      "  JOIN ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE P"
      "    ON P.ID_ROMANEIO_PAGAMENTO_FRETE = C.ID_ROMANEIO_PAGAMENTO_FRETE"
      " WHERE P.SEQUENCIAL_ROMANEIO = :R";
  EXPECT_EQ(Texto(componentes, {{"R", romaneio}}), "2");
  EXPECT_EQ(Texto("SELECT CNPJ_EPEF || '/' || VALOR_CONTRATO FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_FRETE"
                  " WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "11444777000161/1000");
  // Deleting the payment takes its components along.
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes);
    vcl::UserClick(d.B_ExcluiPagFrete);
    EXPECT_EQ(d.Q_PagamentoFrete->RecordCount(), 0);
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE"), "0");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// Changing pages saves the load with the proposal and reads the panel again; going back and
// forth writes nothing twice.
TEST_F(FreteTabela, ChangingPagesSavesTheProposedValues) {
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.pgc_dados_gerais->UserSelectTab(d.TBS_frete));
    EXPECT_TRUE(d.pgc_dados_gerais->UserSelectTab(d.TBS_dados_gerais));
    EXPECT_TRUE(d.pgc_dados_gerais->UserSelectTab(d.TBS_frete));
    EXPECT_EQ(d.lblDistanciaKm->Caption(), "350,00");
  });
  const char* coluna = "SELECT %s FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :K";
  auto gravado = [&](const char* nome) {
    char sql[160];
    std::snprintf(sql, sizeof sql, coluna, nome);
    return Numero(sql, romaneio);
  };
  EXPECT_DOUBLE_EQ(gravado("VALOR_DESCARGA"), 300);
  EXPECT_DOUBLE_EQ(gravado("VALOR_PEDAGIO"), 40);
  EXPECT_DOUBLE_EQ(gravado("VALOR_FRETE_TABELA"), 0.085);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// An extra expense typed on an order is written at once, becomes the load's extra expense and
// goes into that order's payable share.
TEST_F(FreteManual, AnOrdersExtraExpenseIsSpreadAgain) {
  const std::int64_t a = PedidoDe(0, 6000), b = PedidoDe(1, 12000);
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET VALOR_FRETE_TABELA = 0.10 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
    vcl::TcxGridDBTableView* v = d.grdPedidoFreteView;
    int c = 0;
    while (v->VisibleColumns(c)->FieldName != "DESPESA_ADICIONAL") ++c;
    EXPECT_TRUE(v->UserEditCell(0, c, "25")) << v->ErrorText();
    vcl::UserClick(d.edtValorDescarga);  // leaving the grid writes the row
    testsupport::Screenshot(d, "DetalheRomaneio_FreteManualGrade");
  });
  const char* pagar = "SELECT VALOR_FRETE_PAGAR FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :K";
  // 0.10 x 20000 kg of capacity by gross weight, plus the expense of the first order.
  EXPECT_DOUBLE_EQ(Numero(pagar, a), 691.67);
  EXPECT_DOUBLE_EQ(Numero(pagar, b), 1333.33);
  EXPECT_DOUBLE_EQ(Numero("SELECT DESPESA_ADICIONAL_FRETE FROM ZELTA_VEN.ROMANEIO WHERE "
                          "SEQUENCIAL_ROMANEIO = :K",
                          romaneio),
                   25);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// The freight-table panel by the table's kind: a km band's factor instead of the value, the
// tariff band holding the trip's 350 km, a kg band by the load's net weight, and a closed
// value with its bonuses by km and by weight above the agreed weight (gross 18000 kg).
TEST_F(FreteTabela, TheFreightTablePanelShowsWhatTheTablesKindNeeds) {
  struct Caso {
    const char* nome;
    const char* tipoValor;
    int porFaixaKm;  // the table's TIPO_CALCULO_FRETE
    double valorFrota;
    std::vector<std::string> faixas;  // the table's bands
    const char* tipo;                 // the kind's line, empty when hidden
    const char* valor;                // the value's line, empty when hidden
    const char* fator;                // the km band's factor, empty when hidden
    const char* faixa;                // "km / per km" of the tariff band, empty when hidden
    const char* bonus;                // "value / km / weight / total / weight above"
  } casos[] = {
      {"Peso", "P", 0, 0.085, {}, "Tipo: Peso", "Valor: 0,09", "", "", ""},
      {"FaixaKmReal", "M", 0, 0.085,
       {"INSERT INTO ZELTA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_FAIXA_KM,"
        " ID_PRECO_FRETE_DESTINO_ITEM, DISTANCIA_INICIAL, DISTANCIA_KM_VIAGEM, VALOR_TARIFA,"
        " FATOR, TIPO) VALUES (1, 901, 0, 500, 1200, 1.2, 'R')"},
       "Tipo: Faixa Km", "", "- Fator:1,2 Peso Real(Bruto) qdo acima da capacidade", "", ""},
      {"FaixaKmCapacidade", "M", 0, 0.085,
       {"INSERT INTO ZELTA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_FAIXA_KM,"
        " ID_PRECO_FRETE_DESTINO_ITEM, DISTANCIA_INICIAL, DISTANCIA_KM_VIAGEM, VALOR_TARIFA,"
        " FATOR, TIPO) VALUES (1, 901, 0, 500, 1200, 0.8, 'C')"},
       "Tipo: Faixa Km", "", "- Fator:0,8 Capacidade Frota", "", ""},
      {"Tarifa", "P", 1, 0.085,
       {"INSERT INTO ZELTA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_FAIXA_KM,"
        " ID_PRECO_FRETE_DESTINO_ITEM, ID_TIPO_FROTA, DISTANCIA_INICIAL, DISTANCIA_KM_VIAGEM,"
        " VALOR_TARIFA, VALOR_KM) VALUES (1, 901, 901, 0, 299.99, 900, 3.9)",
        "INSERT INTO ZELTA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_FAIXA_KM,"
        " ID_PRECO_FRETE_DESTINO_ITEM, ID_TIPO_FROTA, DISTANCIA_INICIAL, DISTANCIA_KM_VIAGEM,"
        " VALOR_TARIFA, VALOR_KM) VALUES (2, 901, 901, 300, 400, 1450, 4.15)"},
       "Tipo: Tarifa", "Valor: 1.450,00", "", "400,00 / 4,15", ""},
      {"FaixaKg", "K", 0, 0.085,
       {"INSERT INTO ZELTA_VEN.PRECO_FRETE_FAIXA_KG (ID_PRECO_FRETE_FAIXA_KG,"
        " ID_PRECO_FRETE_DESTINO_ITEM, PESO_INICIAL, PESO_FINAL, VALOR)"
        " VALUES (1, 901, 0, 10000, 1.9)",
        "INSERT INTO ZELTA_VEN.PRECO_FRETE_FAIXA_KG (ID_PRECO_FRETE_FAIXA_KG,"
        " ID_PRECO_FRETE_DESTINO_ITEM, PESO_INICIAL, PESO_FINAL, VALOR)"
        " VALUES (2, 901, 10000.001, 20000, 2.5)"},
       "Tipo: Faixa Kg", "Valor: 2,50", "", "", ""},
      {"FechadoComBonus", "FB", 0, 3000,
       {"UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM SET FAIXA_KM_INICIAL = 300,"
        " VALOR_BONUS_KM = 2, VALOR_BONUS_KM_PESO = 0.5, PESO_MAXIMO = 12500"},
       "", "", "", "",
       "3.000,00 / 100,00 / 25,00 / 3.125,00 / (Acima Peso Combinado 12.500,000 Kg)"},
      {"BonusAbaixoDoPeso", "FB", 0, 3000,
       {"UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM SET FAIXA_KM_INICIAL = 300,"
        " VALOR_BONUS_KM = 2, VALOR_BONUS_KM_PESO = 0.5, PESO_MAXIMO = 20000"},
       "", "", "", "",
       "3.000,00 / 100,00 / 0,00 / 3.100,00 / (Acima Peso Combinado 20.000,000 Kg)"},
  };
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 17500 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  int alturaSimples = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.PRECO_FRETE_FAIXA_KM");
    Exec("DELETE FROM ZELTA_VEN.PRECO_FRETE_FAIXA_KG");
    Exec("UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM SET TIPO_VALOR = :T, FAIXA_KM_INICIAL = NULL,"
         " VALOR_BONUS_KM = NULL, VALOR_BONUS_KM_PESO = NULL, PESO_MAXIMO = NULL",
         {{"T", std::string(c.tipoValor)}});
    Exec("UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO SET TIPO_CALCULO_FRETE = :C", {{"C", c.porFaixaKm}});
    Exec("UPDATE ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA SET VALOR = :V", {{"V", c.valorFrota}});
    for (const std::string& sql : c.faixas) Exec(sql);
    Detalhe(romaneio, [&](Janela& d) {
      d.pgc_dados_gerais->UserSelectTab(d.TBS_frete);
      EXPECT_EQ(d.lblTabela->Caption(), "901 - Tabela Serra");
      auto mostrado = [](vcl::TControl* c, const std::string& texto) {
        return c->Visible() ? texto : std::string();
      };
      EXPECT_EQ(mostrado(d.lblTipoValor, d.lblTipoValor->Caption()), c.tipo);
      EXPECT_EQ(mostrado(d.lblValorTabela, d.lblValorTabela->Caption()), c.valor);
      EXPECT_EQ(mostrado(d.lblFatorKm, d.lblFatorKm->Caption()), c.fator);
      EXPECT_EQ(mostrado(d.pnlFaixaKm,
                         d.lblDistanciaFaixa->Caption() + " / " + d.lblValorKm->Caption()),
                c.faixa);
      EXPECT_EQ(mostrado(d.pnlBonus, d.lblValorFechado->Caption() + " / " +
                                         d.lblBonusKm->Caption() + " / " +
                                         d.lblBonusPeso->Caption() + " / " +
                                         d.lblTotalFreteTabela->Caption() + " / " +
                                         d.lblPesoAcima->Caption()),
                c.bonus);
      // The values below the table follow its height; the bonus lines make it taller.
      EXPECT_EQ(d.gbValoresFrete->Top(), d.gbTabelaFrete->Top() + d.gbTabelaFrete->Height() + 8);
      if (std::string(c.nome) == "Peso") alturaSimples = d.gbTabelaFrete->Height();
      if (d.pnlBonus->Visible()) {
        EXPECT_GT(d.gbTabelaFrete->Height(), alturaSimples);
        EXPECT_LE(d.pnlBonus->Top() + d.pnlBonus->Height(), d.gbTabelaFrete->Height());
      }
      if (std::string(c.nome) != "Peso" && std::string(c.nome) != "BonusAbaixoDoPeso")
        testsupport::Screenshot(d, std::string("DetalheRomaneio_TabelaFrete_") + c.nome);
    });
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The table a load is priced by: without a sector of its own, its clients' sectors; with
// transshipment children, its own sector in the carrier's transshipment calculation.
TEST_F(FreteTabela, TheTableComesFromTheClientsSectorOrTheTransshipmentCalculation) {
  Exec("UPDATE ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA SET ID_CALCULO_TRANSBORDO = 902"
       " WHERE SEQUENCIAL_TRANSPORTADORA = 1 AND CODIGO_EMPRESA = 1");
  Exec("INSERT INTO ZELTA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO)"
       " VALUES (902, 'Transbordo')");
  Exec("INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO (ID_PRECO_FRETE_DESTINO, DESCRICAO,"
       " TIPO_CALCULO_FRETE) VALUES (902, 'Tabela Transbordo', 0)");
  Exec("INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM,"
       " ID_PRECO_FRETE_DESTINO, ID_CALCULO_FRETE, ID_SETOR_ENTREGA, TIPO_VALOR)"
       " VALUES (903, 902, 902, 901, 'F')");
  const std::string cliente =
      "(SELECT CODIGO_CLIENTE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P)";
  struct Caso {
    const char* nome;
    const char* setorCarga;    // the load's sector
    const char* setorCliente;  // its client's
    int transbordo;
    const char* tabela;
  } casos[] = {
      {"setor do cliente", "NULL", "901", 0, "901 - Tabela Serra"},
      {"sem setor algum", "NULL", "NULL", 0, "Sem tabela de frete"},
      {"com transbordo", "901", "NULL", 1, "902 - Tabela Transbordo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(std::string("UPDATE ZELTA_VEN.ROMANEIO SET ID_SETOR_ENTREGA = ") + c.setorCarga +
             ", POSSUI_ROMANEIO_TRANSBORDO = :T WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"T", c.transbordo}, {"R", romaneio}});
    Exec(std::string("UPDATE ZELTA_FIN.CLIENTE SET ID_SETOR_ENTREGA = ") + c.setorCliente +
             " WHERE CODIGO_CLIENTE = " + cliente,
         {{"P", pedido}});
    Detalhe(romaneio, [&](Janela& d) { EXPECT_EQ(d.lblTabela->Caption(), c.tabela); });
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The delivery sector prices the load: it is chosen by its search (F3), its exit fills the id
// and name and proposes the new sector's freight; an unknown code leaves both empty. Only the
// calculation from the carrier's set-up shows it.
TEST_F(FreteTabela, TheDeliverySectorIsChosenAndProposesItsFreight) {
  Exec("INSERT INTO ZELTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO,"
       " DISTANCIA_KM) VALUES (902, '902', 'Litoral Norte', 120)");
  Exec("INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM,"
       " ID_PRECO_FRETE_DESTINO, ID_CALCULO_FRETE, ID_SETOR_ENTREGA, TIPO_VALOR)"
       " VALUES (902, 901, 901, 902, 'F')");
  Exec("INSERT INTO ZELTA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_ITEM,"
       " ID_TIPO_FROTA, VALOR) VALUES (902, 901, 2200)");
  Detalhe(romaneio, [&](Janela& d) {
    ASSERT_TRUE(d.PanelSetorEntrega->Visible());
    EXPECT_EQ(d.DBEdit15->Text(), "901");
    EXPECT_EQ(d.DBText16->Caption(), "Serra Gaúcha");
    testsupport::Screenshot(d, "DetalheRomaneio_SetorEntrega");
    std::vector<std::string> oferecidos;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal&>(form);
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        oferecidos.push_back(f.Query->Fields()[1]->AsString());
      int linha = 0;
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next(), ++linha)
        if (f.Query->Fields()[1]->AsString() == "902") break;
      f.DBGrid1->UserClickCell(linha, 0);
      vcl::UserClick(f.B_OK);
    });
    vcl::UserKey(d.DBEdit15, vcl::VK_F3);
    EXPECT_NE(std::find(oferecidos.begin(), oferecidos.end(), "901"), oferecidos.end());
    EXPECT_EQ(d.Romaneio_Campo("ID_SETOR_ENTREGA")->AsInteger(), 902);
    EXPECT_EQ(d.DBText16->Caption(), "Litoral Norte");
    EXPECT_EQ(d.LbValorFrete->Caption(), "Valor Frete");
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_FRETE_TABELA"), 2200);
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("ID_SETOR_ENTREGA", romaneio), "902");
  EXPECT_DOUBLE_EQ(
      Numero("SELECT VALOR_FRETE_TABELA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :K",
             romaneio),
      2200);

  Detalhe(romaneio, [&](Janela& d) {
    vcl::UserTypeChars(d.DBEdit15, "77");  // no such sector
    vcl::UserClick(d.DBEdit6);
    EXPECT_TRUE(d.Romaneio_Campo("ID_SETOR_ENTREGA")->IsNull());
    EXPECT_EQ(d.DBText16->Caption(), "");
  });
  EXPECT_EQ(Banco("ID_SETOR_ENTREGA", romaneio), "902");  // left without saving

  // The manual calculation and the closing mode do without it.
  Parametros(0, 0);
  Detalhe(romaneio, [&](Janela& d) { EXPECT_FALSE(d.PanelSetorEntrega->Visible()); });
  Parametros(1, 0);
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 1 WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_FALSE(d.TBS_frete->TabVisible());
    EXPECT_FALSE(d.PanelSetorEntrega->Visible());
  });
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The return note is chosen among the warehouse administrator's invoices no load holds; its
// number and issue date are shown beside it, and an imported return file locks the choice.
TEST_F(ExpedicaoArmazem, TheReturnNoteIsChosenAmongTheWarehousesFreeInvoices) {
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 5521, DATA_EMISSAO = :D"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = 901",
       {{"D", rtl::EncodeDate(2026, 11, 30)}});
  const struct {
    int chave, numero, fornecedor;
  } notas[] = {{902, 5530, 901}, {903, 7001, 555}, {904, 5540, 901}};
  for (const auto& n : notas)
    Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " CODIGO_FORNECEDOR, NOTA_ENTRADA, DATA_EMISSAO) VALUES (:C, 1, :F, :N, :D)",
         {{"C", n.chave},
          {"F", n.fornecedor},
          {"N", n.numero},
          {"D", rtl::EncodeDate(2026, 12, 2)}});
  // 904 is another load's already.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_NOTA_ENTRADA = 904 WHERE SEQUENCIAL_ROMANEIO ="
       " (SELECT MIN(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO <> :R)",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    d.PageControl1->UserSelectTab(d.TabExpedicaoArmazem);
    EXPECT_EQ(d.DBTLocalExpedicao->Caption(), "Armazém Frio Porto");
    EXPECT_EQ(d.DBTNumeroNota->Caption(), "5521");
    EXPECT_EQ(d.DBTDataEmissao->Caption(), "30/11/2026");
    std::vector<std::int64_t> oferecidas;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      ASSERT_TRUE(f.Query->Active());
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        oferecidas.push_back(f.Query->Fields()[1]->AsInteger());
      f.Query->First();
      vcl::UserClick(f.B_OK);
    });
    vcl::UserKey(d.edtNotaRetorno, vcl::VK_F3);
    EXPECT_EQ(oferecidas, (std::vector<std::int64_t>{902}));
    EXPECT_EQ(d.Romaneio_Campo("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 902);
    EXPECT_EQ(d.DBTNumeroNota->Caption(), "5530");
    EXPECT_EQ(d.DBTDataEmissao->Caption(), "02/12/2026");
    testsupport::Screenshot(d, "DetalheRomaneio_NotaRetorno");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("SEQUENCIAL_NOTA_ENTRADA", romaneio), "902");

  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = :A WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"A", rtl::Variant(rtl::Bytes{'x'})}, {"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_FALSE(d.SpeedButton1->Enabled());
    EXPECT_FALSE(d.edtNotaRetorno->Enabled());
  });
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// While the remittance invoice's items are read a notice covers the dialog; it goes away once
// they are there, and also when the invoice is not found.
TEST_F(RemessaFormacao, APleaseWaitNoticeCoversTheDialogWhileTheInvoiceIsRead) {
  Detalhe(romaneio, [&](Janela& d) {
    dialogos.Modal("F_FaturamentoRemessaFormacaoLote", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_FaturamentoRemessaFormacaoLote&>(form);
      EXPECT_FALSE(f.pnlAguarde->Visible());
      std::vector<bool> durante;
      auto formatos = f.Q_Itens->AfterOpen;
      f.Q_Itens->AfterOpen = [&](data::TDataSet& ds) {
        formatos(ds);
        durante.push_back(f.pnlAguarde->Visible());
        if (durante.size() == 1) testsupport::Screenshot(f, "RemessaFormacaoLote_Aguarde");
      };
      EXPECT_EQ(f.pnlAguarde->Caption(),
                "Por favor aguarde... Localizando os dados da NFe Lote Informada");
      auto digita = [&f](const char* numero) {
        vcl::UserKey(f.edtNFeLote, 'A', vcl::ssCtrl);
        vcl::UserTypeChars(f.edtNFeLote, numero);
        vcl::UserKey(f.edtNFeLote, vcl::VK_TAB);
      };
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "NFe Lote não localizada");
      digita("987654");
      EXPECT_FALSE(f.pnlAguarde->Visible());
      digita("4455");
      EXPECT_EQ(f.Q_Itens->RecordCount(), 2);
      EXPECT_FALSE(f.pnlAguarde->Visible());
      EXPECT_EQ(durante, (std::vector<bool>{true, true}));
      vcl::UserClick(f.B_Cancelar);
    });
    vcl::UserClick(d.btnInserirRemessaFormacaoLote);
  });
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// The container panel: shown when the load's orders have containers (or the company is in
// Paraguay), the number taken from the first container, the seals typed and saved.
struct CasoContainer {
  const char* nome;
  const char* container;  // the number of the order's container; nullptr: no container
  int pais;               // CODIGO_PAIS_EMPRESA
  const char* naCarga;    // NUMERO_CONTAINER already on the load
  bool painel;
  const char* numero;  // the load's number once opened
};

class Containers : public CargaPropria, public ::testing::WithParamInterface<CasoContainer> {};

TEST_P(Containers, ThePanelShowsTheOrdersContainerAndSavesTheSeals) {
  const CasoContainer& c = GetParam();
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = :P", {{"P", c.pais}});
  if (c.container)
    for (auto [id, numero] : {std::pair{901, c.container}, std::pair{902, "TGHU9988776"}})
      Exec(
          "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER)"
          " VALUES (:I, :P, :N)",
          {{"I", id}, {"P", pedido}, {"N", std::string(numero)}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_CONTAINER = :N WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"N", c.naCarga ? rtl::Variant(c.naCarga) : rtl::Variant()}, {"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.Panel5->Visible(), c.painel);
    EXPECT_EQ(d.DBEdit11->Text(), c.numero);
    if (!c.painel) return;
    EXPECT_TRUE(d.Panel5->Enabled());
    // Under the transport panel, clear of it and of the item tabs.
    EXPECT_GE(d.Panel5->Top(), d.Panel1->Top() + d.Panel1->Height());
    EXPECT_LE(d.Panel5->Top() + d.Panel5->Height(), d.pnlPainelDados->Height());
    testsupport::Screenshot(d, std::string("DetalheRomaneio_Container_") + c.nome);
    for (auto [edit, lacre] :
         {std::pair{d.DBEdit12, "AG-5501"}, std::pair{d.dbEdtLacreNavio, "NV-7720"},
          std::pair{d.dbEdtLacreInsp, "SIF-0093"}}) {
      vcl::UserTypeChars(edit, lacre);
    }
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("NVL(NUMERO_CONTAINER, '-') || '/' || NVL(NUMERO_LACRE_AGENCIA, '-') || '/' ||"
                  " NVL(LACRE_NAVIO, '-') || '/' || NVL(LACRE_INSPECAO, '-')",
                  romaneio),
            c.painel ? std::string(c.numero) + "/AG-5501/NV-7720/SIF-0093" : "-/-/-/-");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Containers,
    ::testing::Values(
        CasoContainer{"SemContainer", nullptr, 1058, nullptr, false, ""},
        CasoContainer{"DoPedido", "MSKU1234565", 1058, "TGHU0000000", true, "MSKU1234565"},
        // Typed on the load, with no container to take it from: kept.
        CasoContainer{"ParaguaiSemContainer", nullptr, 5860, "TGHU8801233", true, "TGHU8801233"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CargaPropria, TheContainerNumberTakesTheExportMaskOfTheChosenCompany) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Exec(
      "INSERT INTO ZELTA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, MASCARA_NUMERO_CONTAINER)"
      " VALUES (1, '>LLLL000000-0;1;_')");
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_EQ(d.DBEdit11->EditMask(), ">LLLL000000-0;1;_");
    vcl::UserTypeChars(d.DBEdit11, "mscu4657823");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("NUMERO_CONTAINER", romaneio), "MSCU465782-3");
}

TEST_F(CargaPropria, AnInvoicedOrClosedLoadKeepsItsContainerSeals) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_LACRE = 'LC-90' WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_TRUE(d.Panel5->Visible());
    EXPECT_TRUE(d.DBEdit12->ReadOnly());
  });
  Nota(pedido, "I");
  Detalhe(romaneio, [&](Janela& d) { EXPECT_FALSE(d.Panel5->Enabled()); });
}

// The demo's container load: the panel shows the order's container and its agency seal; the
// clerk types the ship and inspection seals and saves.
TEST_F(DetalheRomaneio, TheDemoContainerLoadShowsItsContainer) {
  std::int64_t carga = CargaDemo("Container: conferir os lacres e fechar.");
  Detalhe(carga, [&](Janela& d) {
    EXPECT_TRUE(d.Panel5->Visible());
    EXPECT_EQ(d.DBEdit11->Text(), "MSKU1234565");
    EXPECT_EQ(d.DBEdit12->Text(), "AG-550137");
    EXPECT_FALSE(d.RomaneioAlterado());  // only looked at: nothing to save
    vcl::UserTypeChars(d.dbEdtLacreNavio, "NV-88120");
    vcl::UserTypeChars(d.dbEdtLacreInsp, "SIF-4471");
    testsupport::Screenshot(d, "DetalheRomaneio_DemoContainer");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("LACRE_NAVIO || '/' || LACRE_INSPECAO", carga), "NV-88120/SIF-4471");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The fiscal seal: number, check digit and series, only for companies that use it.
TEST_F(CargaPropria, TheFiscalSealIsTypedOnlyWhereTheCompanyUsesIt) {
  Detalhe(romaneio, [&](Janela& d) {
    EXPECT_FALSE(d.DBEdit16->Visible());
    EXPECT_FALSE(d.lblSeloFiscal->Visible());
    EXPECT_EQ(d.Panel1->Width(), d.PanelNumeroRomaneio->Width());
  });
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  Detalhe(romaneio, [&](Janela& d) {
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
             d.lblSeloFiscal, d.DBEdit16, d.DBEdit19, d.lblSerieSeloFiscal, d.DBEdit20})
      EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_EQ(d.Panel1->Width(), d.PanelNumeroRomaneio->Width() - 22);
    // Every control of the transport panel still inside it.
    for (int i = 0; i < d.Panel1->ControlCount(); ++i) {
      vcl::TControl* c = d.Panel1->Controls(i);
      EXPECT_LE(c->Left() + c->Width(), d.Panel1->Width()) << c->Name();
      EXPECT_LE(c->Top() + c->Height(), d.Panel1->Height()) << c->Name();
    }
    EXPECT_GE(d.Panel5->Top(), d.Panel1->Top() + d.Panel1->Height());
    for (auto [edit, texto] : {std::pair{d.DBEdit16, "104233"}, std::pair{d.DBEdit19, "7"},
                               std::pair{d.DBEdit20, "ab"}}) {
      vcl::UserTypeChars(edit, texto);
    }
    vcl::UserTypeChars(d.DBEdit11, "TGHU8801233");
    testsupport::Screenshot(d, "DetalheRomaneio_SeloFiscalContainer");
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Banco("SELO_FISCAL_NUMERO || '-' || SELO_FISCAL_DIGITO || '/' || SELO_FISCAL_SERIE",
                  romaneio),
            "104233-7/AB");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// The item list as the clerk first sees it: each order's heading, open, followed by its items
// under their product, and the batch-number column only where the company records batches.
TEST_F(CargaPropria, TheItemListOpensWithEveryOrderExpandedAndTheBatchColumnByTheCompany) {
  struct Caso {
    const char* nome;
    int lote;
    int outrosPedidos;  // beside the fixture's order of one item
    int itensAMais;     // added to the fixture's order
  };
  const Caso casos[] = {
      {"one order of one item, no batches", 0, 0, 0},
      {"three orders, the first of three items, with batches", 1, 2, 2},
  };
  const std::string cliente = Texto(
      "SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", Cliente()}});
  const std::string produto =
      Texto("SELECT CODIGO_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
            {{"P", Produto()}});
  std::vector<std::pair<std::int64_t, int>> pedidos{{pedido, 1}};  // order, its items
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET INF_NUMERO_LOTE_PRODUTO = :L WHERE CODIGO_EMPRESA = 1",
         {{"L", c.lote}});
    for (int i = 0; i < c.itensAMais; ++i, ++pedidos[0].second)
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
          " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO)"
          " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 1, 1, 1, 1, 'B', 1, 2)",
          {{"P", pedido}, {"PROD", Produto()}});
    for (int i = 0; i < c.outrosPedidos; ++i) pedidos.emplace_back(Pedido(romaneio), 1);
    Detalhe(romaneio, [&](Janela& d) {
      vcl::TcxGrid* g = d.grdFamiliaGrupo;
      bool colunaLote = false;
      for (int col = 0; col < g->ShownColumnCount(); ++col)
        colunaLote = colunaLote || g->ShownHeader(col) == "Nr. Lote";
      EXPECT_EQ(colunaLote, c.lote == 1);
      std::vector<std::string> linhas;
      for (int r = 0; r < g->ShownRowCount(); ++r) linhas.push_back(g->ShownText(r, 0));
      std::vector<std::string> esperadas;
      for (auto [p, itens] : pedidos) {
        esperadas.push_back("Pedido: " + std::to_string(p) + " - " + cliente);
        esperadas.insert(esperadas.end(), static_cast<size_t>(itens), produto);
      }
      EXPECT_EQ(linhas, esperadas);
    });
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
