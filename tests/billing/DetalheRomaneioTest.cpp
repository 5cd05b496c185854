// The load billing detail driven as a clerk does, from "F&echamento" of the billing window:
// transport data, item quantities and weights under the clients' credit, weighing, closing
// and reopening.
#include <gtest/gtest.h>

#include <functional>

#include "billing/U_Faturamento_Detalhe_Romaneio.h"
#include "frame/U_ZELTA_Controles.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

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
      if (f.ModalResult() == vcl::mrNone && RegistroAlterado(d.MainTable))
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
    d.DBEdit6->SetFocus();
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
    item = Scalar("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO WHERE "
                  "SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}})
               .AsInteger();
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = 10 WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
  }
  std::string Item(const std::string& coluna) {
    return Texto("SELECT " + coluna + " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO "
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
    EXPECT_TRUE(v->UserEditCell(linha, c, valor)) << v->ErrorText();
    vcl::Application->Dispatch(&d, [&d] { d.Q_Item_Pedido->Post(); });
  }
  void Lacre(Janela& d, const std::string& lacre) {
    d.DBEdit6->SetFocus();
    vcl::UserTypeChars(d.DBEdit6, lacre);
  }

  std::int64_t romaneio = 0, pedido = 0, item = 0;
};

TEST_F(CargaPropria, AnEmptySealStopsTheCloseBeforeAnyItem) {
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
       {{"I", item}});
  Detalhe(romaneio, [&](Janela& d) { Fecha(d, "Atenção! É necessário informar o número do lacre!"); });
  EXPECT_EQ(Mostrado("lacre!").type, vcl::mtError);
  EXPECT_EQ(Banco("USUARIO_LIBERACAO_FATURAMENTO", romaneio), "<null>");
}

struct CasoFechamento {
  const char* nome;
  int consiste;         // CONSISTE_EXPED_PESO_LIQUIDO
  double pesoLiquido;   // per unit
  double peso, quantidade;
  const char* recusa;   // the message's end, or nullptr when the close passes
};

class Fechamentos : public CargaPropria, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(Fechamentos, TheItemsAreCheckedBeforeTheLoadIsReleased) {
  const CasoFechamento& c = GetParam();
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET CONSISTE_EXPED_PESO_LIQUIDO = :C WHERE CODIGO_EMPRESA = 1",
       {{"C", c.consiste}});
  Exec("UPDATE ZELTA_VEN.PRODUTO SET PESO_LIQUIDO = :L WHERE SEQUENCIAL_PRODUTO = :P",
       {{"L", c.pesoLiquido}, {"P", Produto()}});
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = :W, QUANTIDADE_EXPEDIDO = :Q,"
       " EXPEDIDO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
       {{"W", c.peso}, {"Q", c.quantidade}, {"I", item}});
  std::string produto = Texto("SELECT CODIGO_PRODUTO || ' - ' || DESCRICAO FROM ZELTA_VEN.PRODUTO"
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
    ::testing::Values(
        CasoFechamento{"Completo", 0, 1, 100, 10, nullptr},
        CasoFechamento{"SemPeso", 0, 1, 0, 10, "Atenção! Informe o Peso para o Produto "},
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

TEST_F(CargaPropria, AMissingItemPassesAndIsWrittenCancelled) {
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0, QUANTIDADE_EXPEDIDO = 0"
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
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET CANCELADO = 1, EXPEDIDO = 0"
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
  EXPECT_EQ(Banco("NVL(NUMERO_LACRE, '-') || '/' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')",
                  romaneio),
            "-/-");
}

TEST_F(CargaPropria, ReopeningTakesTheReleaseBackUnlessBilled) {
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET NUMERO_LACRE = 'LC-80', USUARIO_LIBERACAO_FATURAMENTO ="
       " 'MSILVA', DATA_LIBERACAO_FATURAMENTO = SYSDATE WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"R", romaneio}});
  Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET CANCELADO = 1, ROTULO = 'CANCELADO', QUANTIDADE = 0"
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
  EXPECT_EQ(Banco("NVL(NUMERO_LACRE, '-') || '/' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')",
                  romaneio),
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
  double outroPedidoDia;   // unit price of another order of the client that day (10 kg)
  const char* recusa;      // the warning, or nullptr
};

class Credito : public CargaPropria, public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(Credito, AnIncreaseIsCheckedAgainstTheClientsLimits) {
  const CasoCredito& c = GetParam();
  Exec("UPDATE ZELTA_FIN.CLIENTE SET LIMITE_CREDITO = :L, BLOQUEIO_LIMITE = :B,"
       " TIPO_LIMITE_PEDIDO = :T, LIMITE_PEDIDO = :LP WHERE CODIGO_CLIENTE = :C",
       {{"L", c.limiteCredito},
        {"B", c.bloqueioCliente},
        {"T", std::string(c.tipoLimite)},
        {"LP", c.limitePedido},
        {"C", Cliente()}});
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = :B"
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
    // Leaving the row again asks again; Esc gives the typed weight up.
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk, c.recusa);
    vcl::Application->Dispatch(&d, [&d] { d.Q_Item_Pedido->Post(); });
    d.Q_Item_Pedido->Cancel();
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
    ::testing::Values(
        CasoCredito{"ReduzidoNaoConfere", "5", 0, 1, 1, "P", 0, 0, nullptr},
        CasoCredito{"CategoriaNaoBloqueia", "30", 0, 1, 0, "P", 0, 0, nullptr},
        CasoCredito{"ClienteNaoBloqueia", "30", 0, 0, 1, "P", 0, 0, nullptr},
        CasoCredito{"SemCredito", "30", 0, 1, 1, "P", 0, 0, kCredito},
        CasoCredito{"LimitePorPedido", "30", 1e9, 1, 1, "P", 120, 0, kPorPedido},
        CasoCredito{"DentroDoLimitePorPedido", "30", 1e9, 1, 1, "P", 200, 0, nullptr},
        CasoCredito{"LimitePorDiaJaUltrapassado", "30", 1e9, 1, 1, "D", 1000, 200, kPorDia},
        CasoCredito{"LimitePorDiaCabe", "30", 1e9, 1, 1, "D", 1000, 50, nullptr},
        CasoCredito{"LimitePorDiaZero", "30", 1e9, 1, 1, "D", 0, 200, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CargaPropria, TheItemsValueIsRoundedToTheEvenCent) {
  for (auto [preco, esperado] : {std::pair{1.0125, 10.12}, std::pair{1.0375, 10.38}}) {
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :V WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
         {{"V", preco}, {"I", item}});
    Detalhe(romaneio, [&](Janela& d) {
      Digita(d, "QUANTIDADE_PESO", "10");
      EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->AsFloat(),
                       esperado);
    });
  }
}

TEST_F(CargaPropria, TheReplicatedCreditHistoryIsAskedForUpToThreeTimes) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1 WHERE CODIGO_EMPRESA = 1");
  int chamadas = 0, esperas = 0, falhas = 2;
  db().StoredCode().Register("ZELTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE",
                             [&](data::StoredCall& c) {
                               if (++chamadas <= falhas)
                                 data::RaiseApplicationError(20001, "recurso ocupado");
                               hostdb::Exec(
                                   c.Database(),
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

}  // namespace
