// The load closing of the billing tab: which ticked load may be closed, whether the load billing
// detail uses its freight page, and what the detail's posts of the list row must pass. The
// detail window itself belongs to another unit: a small stand-in, registered the way that unit
// registers itself, edits and posts the row as a clerk would there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/ValidacaoRomaneio.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

// The load billing detail as the billing window sees it: a modal window on the list's row.
class DetalheDeTeste : public IDetalheRomaneio {
 public:
  explicit DetalheDeTeste(vcl::TComponent* owner) {
    form_ = vcl::Create<vcl::TForm>(owner);
    form_->SetName("F_Faturamento_Detalhe_Romaneio");
    form_->SetCaption("Fechamento do Romaneio");
  }
  vcl::TForm* Janela() override { return form_; }
  void AlteraRegistro(data::TQuery& q) override {
    consulta = &q;
    form_->ShowModal();
  }
  void FocaLacre() override { foco = "lacre"; }
  void FocaPedidoCTe() override { foco = "pedido_cte"; }

  data::TQuery* consulta = nullptr;
  std::string foco;

 private:
  vcl::TForm* form_;
};

constexpr std::int64_t kAguardandoLacre = 12;  // company 1's demo load still without its seal

class Fechamento : public FaturamentoTest {
 protected:
  Fechamento() {
    RegistraDetalheRomaneio([this](vcl::TComponent* owner) {
      detalhes.push_back(std::make_unique<DetalheDeTeste>(owner));
      return detalhes.back().get();
    });
  }
  ~Fechamento() override { RegistraDetalheRomaneio({}); }

  DetalheDeTeste& Detalhe() { return *detalhes.back(); }
  data::TQuery& Linha() { return *janela->Q_Romaneio; }

  // The detail's save: the row posted and written through the list's update object, as
  // the event loop runs it (a refused post stays in edit, silently).
  void Grava(vcl::TForm& form) {
    vcl::Application->Dispatch(&form, [this] {
      Linha().Post();
      Linha().ApplyUpdates();
      Linha().CommitUpdates();
    });
  }
  // The load ticked and the detail opened on it; `passos` works in it.
  void Fecha(std::int64_t romaneio, std::function<void(vcl::TForm&)> passos) {
    Marca(romaneio);
    dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [this, romaneio, passos](vcl::TForm& form) {
      EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, &Detalhe());
      EXPECT_EQ(Detalhe().consulta, &Linha());
      EXPECT_EQ(Linha().FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), romaneio);
      passos(form);
      if (form.ModalResult() == vcl::mrNone) form.SetModalResult(vcl::mrOk);
    });
    vcl::UserClick(janela->b_fechamento);
  }
  std::string Banco(const std::string& coluna, std::int64_t romaneio) {
    return Texto("SELECT " + coluna + " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", romaneio}});
  }

  std::vector<std::unique_ptr<DetalheDeTeste>> detalhes;
};

TEST_F(Fechamento, TheDetailClosesTheTickedLoadAndItBecomesReadyToBill) {
  Abre();
  EXPECT_TRUE(janela->b_fechamento->Enabled());
  vcl::UserClick(janela->cbAptosFaturar);  // the loads ready to bill listed as well
  bool timerNoFechamento = true;
  Fecha(kAguardandoLacre, [&](vcl::TForm& form) {
    EXPECT_TRUE(form.Showing());
    testsupport::Screenshot(*janela, "Faturamento_Fechamento");
    EXPECT_FALSE(janela->frete);
    timerNoFechamento = janela->Timer1->Enabled();
    Linha().Edit();
    Linha().FieldByName("NUMERO_LACRE")->SetAsString("LC-0045911");
    Linha().FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString("MSILVA");
    Linha().FieldByName("DATA_LIBERACAO_FATURAMENTO")->SetAsDateTime(hoje + 0.5);
    Grava(form);
    EXPECT_EQ(Linha().State(), data::dsBrowse);
  });
  EXPECT_FALSE(timerNoFechamento);
  EXPECT_EQ(Banco("NUMERO_LACRE || '/' || USUARIO_LIBERACAO_FATURAMENTO", kAguardandoLacre),
            "LC-0045911/MSILVA");
  EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
  // The list was read again on the load, now ready to bill.
  EXPECT_EQ(Linha().FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), kAguardandoLacre);
  EXPECT_EQ(Linha().FieldByName("TIPO_ROMANEIO")->AsString(), "A");
  EXPECT_FALSE(janela->Timer1->Enabled());
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Fechamento, WithAutomaticSearchTheTimerRunsAgainAndCtrlEClosesToo) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  Abre();
  Marca(kAguardandoLacre);
  dialogos.Modal("F_Faturamento_Detalhe_Romaneio", [this](vcl::TForm& form) {
    EXPECT_FALSE(janela->Timer1->Enabled());
    form.SetModalResult(vcl::mrCancel);
  });
  vcl::UserKey(janela, 'E', vcl::ssCtrl);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(janela->Timer1->Enabled());
}

TEST_F(Fechamento, OneTickedLoadIsNeeded) {
  Abre();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não foi selecionado um romaneio para realizar o Fechamento.");
  vcl::UserClick(janela->b_fechamento);
  Marca(kAguardandoLacre);
  Marca(2);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");
  vcl::UserClick(janela->b_fechamento);
  for (const auto& d : dialogos.Shown()) EXPECT_EQ(d.type, vcl::mtWarning);
  EXPECT_TRUE(detalhes.empty());
}

TEST_F(Fechamento, ALoadClosedByASlaughterTransferOrderIsNotClosedAgain) {
  Exec(
      "INSERT INTO ZELTA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA,"
      " TRANSF_ROMANEIO) VALUES (1, 1, :R)",
      {{"R", kAguardandoLacre}});
  Abre();
  Marca(kAguardandoLacre);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo "
                  "Ordem de Transferência Abate");
  vcl::UserClick(janela->b_fechamento);
  EXPECT_EQ(dialogos.Shown().back().type, vcl::mtInformation);
  EXPECT_TRUE(detalhes.empty());
}

// Items read by the loading reader must be closed in the expedition first, where the plant
// bills by reader.
struct CasoLeitor {
  const char* forma;  // CONFIG_ZELTA.FORMA_FATURAMENTO
  const char* local;  // the load's LOCAL_EXPEDICAO
  int expedido;       // the reader item's EXPEDIDO
  bool recusa;
};

class ItensLeitor : public Fechamento, public ::testing::WithParamInterface<CasoLeitor> {};

TEST_P(ItensLeitor, PendingReaderItemsStopTheClosing) {
  const CasoLeitor& c = GetParam();
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET FORMA_FATURAMENTO = :F", {{"F", std::string(c.forma)}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = :L WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"L", std::string(c.local)}, {"R", kAguardandoLacre}});
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L', EXPEDIDO = :E"
      " WHERE SEQUENCIAL_PEDIDO = (SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO"
      "                             WHERE SEQUENCIAL_ROMANEIO = :R)",
      {{"E", c.expedido}, {"R", kAguardandoLacre}});
  Abre();
  if (c.recusa) {
    Marca(kAguardandoLacre);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Existem itens com leitor que ainda não foram encerrados na expedição. Por "
                    "favor, verifique! ");
    vcl::UserClick(janela->b_fechamento);
    EXPECT_EQ(dialogos.Shown().back().type, vcl::mtError);
    EXPECT_TRUE(detalhes.empty());
  } else {
    Fecha(kAguardandoLacre, [](vcl::TForm& form) { form.SetModalResult(vcl::mrCancel); });
    EXPECT_EQ(detalhes.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, ItensLeitor,
                         ::testing::Values(CasoLeitor{"R", "L", 0, true},
                                           CasoLeitor{"R", "L", 1, false},
                                           CasoLeitor{"N", "L", 0, false},
                                           CasoLeitor{"R", "A", 0, false}));

// Whether the detail opens on its freight page.
struct CasoFrete {
  const char* nome;
  int parametro;   // FECHAMENTO_FRETE_FATURAMENTO
  int modalidade;  // the load's
  int cobra;       // COBRAR_FRETE_VENDA of one of its orders
  bool frete;
};

class PaginaFrete : public Fechamento, public ::testing::WithParamInterface<CasoFrete> {};

TEST_P(PaginaFrete, TheFreightPageDependsOnTheParameterAndTheModality) {
  const CasoFrete& c = GetParam();
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = :F WHERE CODIGO_EMPRESA = 1",
       {{"F", c.parametro}});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = :M WHERE SEQUENCIAL_ROMANEIO = :R",
       {{"M", c.modalidade}, {"R", kAguardandoLacre}});
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = :C WHERE SEQUENCIAL_PEDIDO ="
      " (SELECT MAX(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R)",
      {{"C", c.cobra}, {"R", kAguardandoLacre}});
  Abre();
  janela->grava_romaneio = true;
  bool frete = !c.frete, grava = false;
  Fecha(kAguardandoLacre, [&](vcl::TForm& form) {
    frete = janela->frete;
    grava = janela->grava_romaneio;
    form.SetModalResult(vcl::mrCancel);
  });
  EXPECT_EQ(frete, c.frete);
  // The tick cleared it; the freight page keeps it cleared.
  EXPECT_FALSE(grava);
  EXPECT_EQ(janela->cobrarFreteCliente(kAguardandoLacre), c.cobra > 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, PaginaFrete,
                         ::testing::Values(CasoFrete{"sem_parametro", 0, 0, 1, false},
                                           CasoFrete{"cif", 1, 0, 0, true},
                                           CasoFrete{"proprio_cobrando_do_cliente", 1, 3, 1, true},
                                           CasoFrete{"proprio_sem_cobrar", 1, 3, 0, false},
                                           CasoFrete{"sem_transporte", 1, 9, 1, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Fechamento, ARefusedPostShowsWhyAndFocusesTheDetailsEdit) {
  Abre();
  Fecha(kAguardandoLacre, [this](vcl::TForm& form) {
    // A first save of the plate: a real edit of the load.
    Linha().Edit();
    Linha().FieldByName("UF_PLACA")->SetAsString("SC");
    Grava(form);
    ASSERT_TRUE(janela->grava_romaneio);
    // Meanwhile an order is opened again in the expedition: no seal yet.
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO ="
        " (SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R)",
        {{"R", kAguardandoLacre}});
    Linha().Edit();
    Linha().FieldByName("NUMERO_LACRE")->SetAsString("LC-0045911");
    dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                    "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos "
                    "que não foram encerrados na Expedição. Por favor, verifique!");
    Grava(form);
    EXPECT_EQ(dialogos.Shown().back().caption, ".:: Advertência ::.");
    EXPECT_EQ(Detalhe().foco, "lacre");
    EXPECT_EQ(Linha().State(), data::dsEdit);
    Linha().Cancel();
    form.SetModalResult(vcl::mrCancel);
  });
  EXPECT_EQ(Banco("UF_PLACA || '/' || NVL(NUMERO_LACRE, '-')", kAguardandoLacre), "SC/-");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Fechamento, AnErrorOfTheDetailReachesTheErrorWindowAndTheDetailIsReleased) {
  Abre();
  Fecha(kAguardandoLacre, [](vcl::TForm&) { throw rtl::Exception("Falha de leitura da pesagem"); });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros.front(), "Falha de leitura da pesagem");
  erros.clear();
  EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
}

// ---- the rules of a post of the list row, on the demo load (carrier 2, vehicle 12, driver
// 102, modality 0, no seal) as the detail edits it.

struct CasoRegra {
  const char* nome;
  // Sets the database and the row being posted (in edit) and the window's flags.
  std::function<void(Fechamento&, data::TDataSet&, TContextoValidacao&)> prepara;
  const char* mensagem;  // "" when the post goes through (or its start)
  TTipoMensagem tipo = tmAviso;
  const char* titulo = "";
  TFocoRecusa foco = TFocoRecusa::Nenhum;
  // What the rules wrote into the row, when the case checks it.
  std::function<void(data::TDataSet&)> verifica = nullptr;
};

void Campo(data::TDataSet& l, const char* nome, const rtl::Variant& valor) {
  l.FieldByName(nome)->SetValue(valor);
}

// The load's first order's first product as bone-in meat.
void ComOsso(Fechamento& t) {
  t.Exec("UPDATE ZELTA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE CODIGO_PRODUTO = '1002'");
}

void CteDaTransportadora(Fechamento& t, int transportadora, const char* situacao, double saldo) {
  t.Exec(
      "INSERT INTO ZELTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, SALDO)"
      " SELECT 77, ID_ENTIDADE, :S, :SALDO FROM ZELTA_VEN.TRANSPORTADORA"
      "  WHERE SEQUENCIAL_TRANSPORTADORA = :T",
      {{"S", std::string(situacao)}, {"SALDO", saldo}, {"T", transportadora}});
}

void NotaDeRetorno(Fechamento& t, int nota, std::int64_t fornecedor) {
  t.Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
      " CODIGO_FORNECEDOR) VALUES (:N, 1, :F)",
      {{"N", nota}, {"F", fornecedor}});
}

void Armazem(Fechamento& t, data::TDataSet& l) {
  t.Exec(
      "INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME, ID_ENTIDADE)"
      " VALUES (3, 'Armazém Portuário Rio Grande', 900)");
  Campo(l, "LOCAL_EXPEDICAO", "A");
  Campo(l, "ID_ARMAZEM_EXPORTACAO", 3);
  Campo(l, "SEQUENCIAL_NOTA_ENTRADA", 55);
}

void Inativa(Fechamento& t, const std::string& entidade) {
  t.Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (" + entidade + ")");
}

// Boneless cuts of the load's first order on an expedition pallet.
void EmPallet(Fechamento& t) {
  t.Exec("UPDATE ZELTA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CSO' WHERE CODIGO_PRODUTO = '1002'");
  t.Exec(
      "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE, PESO, ID_PALLET_EXPEDICAO)"
      " VALUES (9001, 22, 40)");
  t.Exec(
      "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
      " SEQUENCIAL_PRODUTO, ID_LOTE, PESO, QUANTIDADE)"
      " SELECT 9001, I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, 9001, 22, 1"
      "   FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR, ZELTA_VEN.PEDIDO P"
      "  WHERE P.SEQUENCIAL_ROMANEIO = 12 AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      "    AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PR.CODIGO_PRODUTO = '1002'");
}

const char* const kTransportadora2 =
    "SELECT ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 2";

const std::vector<CasoRegra>& CasosRegra() {
  using L = data::TDataSet;
  using C = TContextoValidacao;
  static const std::vector<CasoRegra> casos = {
      {"carga_da_demo", [](Fechamento&, L&, C&) {}, ""},
      // 1. the seal on the freight page
      {"lacre_no_frete_sem_encerrar",
       [](Fechamento&, L& l, C& c) {
         c.frete = true;
         Campo(l, "NUMERO_LACRE", "LC-9");
       },
       "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"},
      {"lacre_no_frete_encerrado",
       [](Fechamento&, L& l, C& c) {
         c.frete = true;
         Campo(l, "NUMERO_LACRE", "LC-9");
         Campo(l, "USUARIO_LIBERACAO_FATURAMENTO", "MSILVA");
       },
       ""},
      {"marca_com_lacre_no_frete",
       [](Fechamento&, L& l, C& c) {
         c.frete = true;
         c.SelecaoAlterada = true;
         Campo(l, "NUMERO_LACRE", "LC-9");
       },
       "Atenção! É Necessário fazer o Encerramento do Frete"},
      // 2. the transport operation kind
      {"tipo_operacao_multi_cte",
       [](Fechamento& t, L&, C&) {
         t.Exec(
             "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1"
             " WHERE CODIGO_EMPRESA = 1");
       },
       "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.",
       tmInformacao},
      {"tipo_operacao_layout_a",
       [](Fechamento& t, L& l, C&) {
         t.Exec("UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'A' WHERE CODIGO_EMPRESA = 1");
         Campo(l, "ID_TIPO_OPERACAO_TRANSP", 3);
       },
       "", tmAviso, "", TFocoRecusa::Nenhum,
       [](L& l) { EXPECT_EQ(l.FieldByName("ID_TIPO_OPERACAO_TRANSP")->AsInteger(), 3); }},
      {"tipo_operacao_sem_integracao_e_limpo",
       [](Fechamento&, L& l, C&) { Campo(l, "ID_TIPO_OPERACAO_TRANSP", 3); }, "", tmAviso, "",
       TFocoRecusa::Nenhum,
       [](L& l) { EXPECT_TRUE(l.FieldByName("ID_TIPO_OPERACAO_TRANSP")->IsNull()); }},
      // 3. a tick only
      {"marca_sem_transportadora",
       [](Fechamento&, L& l, C& c) {
         c.SelecaoAlterada = true;
         Campo(l, "SEQUENCIAL_TRANSPORTADORA", rtl::Variant());
         Campo(l, "CODIGO_VEICULO", 99);
       },
       ""},
      // 4. what the detail edits
      {"lacre_com_pedido_nao_expedido",
       [](Fechamento& t, L& l, C&) {
         t.Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_ROMANEIO = 12");
         Campo(l, "NUMERO_LACRE", "LC-9");
       },
       "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não "
       "foram encerrados na Expedição. Por favor, verifique!",
       tmAviso, ".:: Advertência ::.", TFocoRecusa::Lacre},
      {"lacre_com_pedido_nao_expedido_sem_edicao",
       [](Fechamento& t, L& l, C& c) {
         c.grava_romaneio = false;
         t.Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_ROMANEIO = 12");
         Campo(l, "NUMERO_LACRE", "LC-9");
       },
       ""},
      {"sem_transportadora",
       [](Fechamento&, L& l, C&) { Campo(l, "SEQUENCIAL_TRANSPORTADORA", rtl::Variant()); },
       "É necessário selecionar a Transportadora !", tmErro},
      {"sem_transportadora_nem_transporte",
       [](Fechamento&, L& l, C&) {
         Campo(l, "CODIGO_MODALIDADE_FRETE", 9);
         Campo(l, "SEQUENCIAL_TRANSPORTADORA", rtl::Variant());
       },
       ""},
      {"ganchos_sem_carne_com_osso",
       [](Fechamento&, L& l, C&) { Campo(l, "QUANTIDADE_GANCHO", 5); },
       "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não "
       "possui carregamento de carne com osso!",
       tmErro},
      {"ganchos_iguais_a_carne_com_osso",
       [](Fechamento& t, L& l, C&) {
         ComOsso(t);
         Campo(l, "QUANTIDADE_GANCHO", 220);
       },
       ""},
      {"ganchos_acima_da_carne_com_osso",
       [](Fechamento& t, L& l, C&) {
         ComOsso(t);
         Campo(l, "QUANTIDADE_GANCHO", -221);
       },
       "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ "
       "osso (220)!",
       tmErro},
      {"pesagem_exigida",
       [](Fechamento& t, L&, C&) {
         t.Exec(
             "UPDATE ZELTA_VEN.PARAMETROS SET SOLICITA_PLACA_EXPEDICAO = 1"
             " WHERE CODIGO_EMPRESA = 1");
       },
       "É necessário informar uma pesagem para este romaneio.", tmErro, "Faturamento"},
      {"pesagem_informada",
       [](Fechamento& t, L& l, C&) {
         t.Exec(
             "UPDATE ZELTA_VEN.PARAMETROS SET SOLICITA_PLACA_EXPEDICAO = 1"
             " WHERE CODIGO_EMPRESA = 1");
         Campo(l, "ID_PESAGEM", 31);
       },
       ""},
      {"setor_pelo_codigo", [](Fechamento&, L& l, C&) { Campo(l, "CODIGO_SETOR_ENTREGA", "VT01"); },
       "", tmAviso, "", TFocoRecusa::Nenhum,
       [](L& l) { EXPECT_EQ(l.FieldByName("ID_SETOR_ENTREGA")->AsInteger(), 1); }},
      {"setor_sem_transporte",
       [](Fechamento&, L& l, C&) {
         Campo(l, "CODIGO_MODALIDADE_FRETE", 9);
         Campo(l, "CODIGO_SETOR_ENTREGA", "VT01");
         Campo(l, "ID_SETOR_ENTREGA", 1);
       },
       "", tmAviso, "", TFocoRecusa::Nenhum,
       [](L& l) { EXPECT_TRUE(l.FieldByName("ID_SETOR_ENTREGA")->IsNull()); }},
      {"transportadora_de_cte_sem_pedido_cte",
       [](Fechamento& t, L&, C&) {
         t.Exec(
             "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1"
             " WHERE SEQUENCIAL_TRANSPORTADORA = 2");
       },
       "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
       "Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
       tmInformacao, "", TFocoRecusa::PedidoCTe},
      {"transportadora_de_cte_com_detalhe_escondido",
       [](Fechamento& t, L&, C& c) {
         c.DetalheVisivel = false;
         t.Exec(
             "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1"
             " WHERE SEQUENCIAL_TRANSPORTADORA = 2");
       },
       ""},
      {"transportadora_do_grupo",
       [](Fechamento& t, L&, C&) {
         t.Exec(
             "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1,"
             " CGC = (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 4)"
             " WHERE SEQUENCIAL_TRANSPORTADORA = 2");
       },
       ""},
      {"pedido_cte_inexistente", [](Fechamento&, L& l, C&) { Campo(l, "ID_CTE_PEDIDO", 77); },
       "Atenção! Pedido CT-e não cadastrado.", tmAviso, "", TFocoRecusa::PedidoCTe},
      {"pedido_cte_de_outro_emitente",
       [](Fechamento& t, L& l, C&) {
         CteDaTransportadora(t, 1, "A", 500);
         Campo(l, "ID_CTE_PEDIDO", 77);
       },
       "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", tmAviso, "",
       TFocoRecusa::PedidoCTe},
      {"pedido_cte_fechado",
       [](Fechamento& t, L& l, C&) {
         CteDaTransportadora(t, 2, "F", 500);
         Campo(l, "ID_CTE_PEDIDO", 77);
       },
       "Atenção! O Pedido CT-e informado já está Fechado.", tmAviso, "", TFocoRecusa::PedidoCTe},
      {"pedido_cte_cancelado",
       [](Fechamento& t, L& l, C&) {
         CteDaTransportadora(t, 2, "C", 500);
         Campo(l, "ID_CTE_PEDIDO", 77);
       },
       "Atenção! O Pedido CT-e informado foi Cancelado.", tmAviso, "", TFocoRecusa::PedidoCTe},
      {"pedido_cte_sem_saldo",
       [](Fechamento& t, L& l, C&) {
         CteDaTransportadora(t, 2, "A", 0);
         Campo(l, "ID_CTE_PEDIDO", 77);
       },
       "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", tmAviso, "",
       TFocoRecusa::PedidoCTe},
      {"pedido_cte_valido",
       [](Fechamento& t, L& l, C&) {
         CteDaTransportadora(t, 2, "A", 0.01);
         Campo(l, "ID_CTE_PEDIDO", 77);
       },
       ""},
      {"pedido_cte_sem_transporte",
       [](Fechamento&, L& l, C&) {
         Campo(l, "CODIGO_MODALIDADE_FRETE", 9);
         Campo(l, "ID_CTE_PEDIDO", 77);
       },
       ""},
      // 5. the export warehouse's return invoice
      {"nota_de_retorno_do_administrador",
       [](Fechamento& t, L& l, C&) {
         NotaDeRetorno(t, 55, 900);
         Armazem(t, l);
       },
       ""},
      {"nota_de_retorno_de_outro_fornecedor",
       [](Fechamento& t, L& l, C&) {
         NotaDeRetorno(t, 55, 901);
         Armazem(t, l);
       },
       "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a "
       "outro Romaneio! ",
       tmErro},
      {"nota_de_retorno_de_outro_romaneio",
       [](Fechamento& t, L& l, C&) {
         NotaDeRetorno(t, 55, 900);
         t.Exec(
             "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_NOTA_ENTRADA = 55"
             " WHERE SEQUENCIAL_ROMANEIO = 13");
         Armazem(t, l);
       },
       "Nota Fiscal de Retorno não pertence ao Administrador do Armazém", tmErro},
      // 6. the reason of a freight change, counted in characters
      {"justificativa_de_15_caracteres",
       [](Fechamento&, L& l, C& c) {
         c.GravandoFreteRomaneio = true;
         Campo(l, "JUSTIFICATIVA_ALTERACAO_FRETE", "  Correção frete.  ");
       },
       ""},
      {"justificativa_de_14_caracteres",
       [](Fechamento&, L& l, C& c) {
         c.GravandoFreteRomaneio = true;
         Campo(l, "JUSTIFICATIVA_ALTERACAO_FRETE", "Correção frete");
       },
       "É Necessário informar uma Justificativa maior que 15 caracteres"},
      // 7. carrier and crew
      {"transportadora_inativa", [](Fechamento& t, L&, C&) { Inativa(t, kTransportadora2); },
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       tmErro},
      {"motorista_inativo",
       [](Fechamento& t, L&, C&) {
         Inativa(t, "SELECT ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 102");
       },
       "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       tmErro},
      {"entregador_2_inativo",
       [](Fechamento& t, L& l, C&) {
         Inativa(t, "SELECT ID_ENTIDADE FROM ZELTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 104");
         Campo(l, "CODIGO_ENTREGADOR2", 104);
         Campo(l, "ENTREGADOR_NOME2", "Luiz Fernando Souza");
       },
       "Atenção! Esse Entregador 2 encontra-se inativada no Sistema.", tmErro},
      {"tripulacao_inativa_sem_transporte",
       [](Fechamento& t, L& l, C&) {
         Inativa(t, kTransportadora2);
         Campo(l, "CODIGO_MODALIDADE_FRETE", 9);
       },
       ""},
      // 8. the vehicle
      {"veiculo_inexistente", [](Fechamento&, L& l, C&) { Campo(l, "CODIGO_VEICULO", 99); },
       "Atenção! Veículo não localizado. Verifique!"},
      {"veiculo_inativo", [](Fechamento&, L& l, C&) { Campo(l, "CODIGO_VEICULO", 14); },
       "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
      // 9. pallets per order
      {"pallets_sem_quantidade",
       [](Fechamento& t, L& l, C&) {
         EmPallet(t);
         Campo(l, "ATIVAR_CONTROLE_PALLET", 1);
       },
       "Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!", tmInformacao},
      {"pallets_com_quantidade",
       [](Fechamento& t, L& l, C&) {
         EmPallet(t);
         t.Exec("UPDATE ZELTA_VEN.PEDIDO SET QUANTIDADE_PALLET = 2 WHERE SEQUENCIAL_ROMANEIO = 12");
         Campo(l, "ATIVAR_CONTROLE_PALLET", 1);
       },
       ""},
      {"pallets_sem_controle", [](Fechamento& t, L&, C&) { EmPallet(t); }, ""},
  };
  return casos;
}

class RegraDoRomaneio : public Fechamento, public ::testing::WithParamInterface<CasoRegra> {};

TEST_P(RegraDoRomaneio, RefusesThePostWithItsMessage) {
  const CasoRegra& caso = GetParam();
  Abre();
  ASSERT_TRUE(Linha().Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(kAguardandoLacre)));
  TContextoValidacao c;
  c.grava_romaneio = true;
  c.DetalheExiste = true;
  c.DetalheVisivel = true;
  Linha().Edit();
  caso.prepara(*this, Linha(), c);
  janela->Q_Parametros->Close();  // read as the window reads them, after the case's change
  janela->Q_Parametros->Open();
  c.Parametros = janela->Q_Parametros;
  std::optional<TRecusaRomaneio> recusa = ValidaRomaneio(Linha(), c);
  if (*caso.mensagem == '\0') {
    EXPECT_FALSE(recusa) << recusa->Mensagem.Texto;
  } else {
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Mensagem.Texto.substr(0, std::string(caso.mensagem).size()), caso.mensagem);
    EXPECT_EQ(recusa->Mensagem.Tipo, caso.tipo);
    EXPECT_EQ(recusa->Mensagem.Titulo, caso.titulo);
    EXPECT_EQ(recusa->Foco, caso.foco);
  }
  if (caso.verifica) caso.verifica(Linha());
  Linha().Cancel();
}

INSTANTIATE_TEST_SUITE_P(Casos, RegraDoRomaneio, ::testing::ValuesIn(CasosRegra()),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
