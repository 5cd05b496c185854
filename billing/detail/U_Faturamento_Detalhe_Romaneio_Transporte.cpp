// The load billing detail: the transport data, the CT-e order and the toll vouchers.
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

// ------------------------------------------------------------------ "Transporte"

void TF_Faturamento_Detalhe_Romaneio::MontaTransporte() {
  data::TDataSource* ds = Faturamento().FonteRomaneio();
  pgcTransporte = Cria<TPageControl>(this, tbsTransporte, "pgcTransporte");
  pgcTransporte->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, pgcTransporte, nome);
    t->SetPageControl(pgcTransporte);
    t->SetCaption(texto);
    return t;
  };
  tbsProdutoPredominante = pagina("tbsProdutoPredominante", "Produto Predominante");
  tbsValePedagio = pagina("tbsValePedagio", "Vale Pedágio");
  tbsPagamentoFrete = pagina("tbsPagamentoFrete", "Pagamento Frete");
  MontaPagamentoFrete();

  TTabSheet* p = tbsProdutoPredominante;
  Rotulo(this, p, "lblTipoCarga", "Tipo da Carga", 8, 8);
  DBLKTipoCarga =
      CampoDB<TDBLookupComboBox>(this, p, "DBLKTipoCarga", ds, "TIPO_CARGA", 8, 26, 300);
  DBLKTipoCarga->SetListSource(DS_TipoCarga);
  DBLKTipoCarga->KeyField = "Código";
  DBLKTipoCarga->ListField = "Descrição";
  Rotulo(this, p, "lblProdPredominante", "Produto Predominante", 8, 58);
  DBEProdPredominante = Cria<TEdit>(this, p, "DBEProdPredominante");
  DBEProdPredominante->SetBounds(8, 76, 90, 24);
  B_ProdPredominante = BotaoBusca(this, p, "B_ProdPredominante", 100, 76);
  DBTDescProduto = Rotulo(this, p, "DBTDescProduto", "", 132, 80, 360);
  Rotulo(this, p, "lblNcm", "Código NCM", 8, 108);
  LBL_NCM = Rotulo(this, p, "LBL_NCM", "-", 8, 126, 120);
  Rotulo(this, p, "lblGtin", "GTIN", 140, 108);
  LBL_GTIN = Rotulo(this, p, "LBL_GTIN", "", 140, 126, 160);
  Rotulo(this, p, "lblCepInicial", "CEP Inicial", 8, 156);
  DBE_CEPInicial = CampoDB<TDBEdit>(this, p, "DBE_CEPInicial", ds, "CEP_INICIAL", 8, 174, 100);
  B_CEPInicial = BotaoBusca(this, p, "B_CEPInicial", 110, 174);
  Rotulo(this, p, "lblCepFinal", "CEP Final", 150, 156);
  DBE_CEPFinal = CampoDB<TDBEdit>(this, p, "DBE_CEPFinal", ds, "CEP_FINAL", 150, 174, 100);
  B_CEPFinal = BotaoBusca(this, p, "B_CEPFinal", 252, 174);
  DBEProdPredominante->OnExit = [this](TObject* s) { DBEProdPredominanteExit(s); };
  B_ProdPredominante->OnClick = [this](TObject* s) { B_ProdPredominanteClick(s); };
  DBE_CEPInicial->OnExit = [this](TObject* s) { DBE_CEPInicialExit(s); };
  DBE_CEPFinal->OnExit = [this](TObject* s) { DBE_CEPFinalExit(s); };
  B_CEPInicial->OnClick = [this](TObject*) { PesquisaCep(DBE_CEPInicial, "CEP_INICIAL"); };
  B_CEPFinal->OnClick = [this](TObject*) { PesquisaCep(DBE_CEPFinal, "CEP_FINAL"); };

  auto* botoes = Cria<TPanel>(this, tbsValePedagio, "pnlBotoesValePedagio");
  botoes->SetBevelOuter(bvNone);
  botoes->SetAlign(alTop);
  botoes->SetHeight(38);
  auto botao = [this, botoes](const char* nome, const char* texto, const char* dica, int x) {
    auto* b = Cria<TButton>(this, botoes, nome);
    b->SetCaption(texto);
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(x, 5, 90, 28);
    return b;
  };
  btnInserirValePedagio = botao("btnInserirValePedagio", "Incluir", "Inclui Vale Pedagio", 8);
  btnAlterarValePedagio = botao("btnAlterarValePedagio", "Alterar", "Altera o Vale Pedagio", 104);
  btnExcluirValePedagio = botao("btnExcluirValePedagio", "Excluir", "Exclui o Vale Pedagio", 200);
  btnInserirValePedagio->OnClick = [this](TObject* s) { btnInserirValePedagioClick(s); };
  btnAlterarValePedagio->OnClick = [this](TObject* s) { btnAlterarValePedagioClick(s); };
  btnExcluirValePedagio->OnClick = [this](TObject* s) { btnExcluirValePedagioClick(s); };
  grdValePedagio = Cria<TcxGrid>(this, tbsValePedagio, "grdValePedagio");
  grdValePedagio->SetAlign(alClient);
  grdValePedagioView = new TcxGridDBTableView(this);
  grdValePedagioView->SetName("grdValePedagioView");
  grdValePedagio->SetActiveView(grdValePedagioView);
  TcxGridDBTableView* v = grdValePedagioView;
  v->SetDataSource(DS_CteValePedagio);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colVale") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  coluna("FORNECEDOR_CNPJ", "CNPJ Fornecedor", 150);
  coluna("NUM_COMPROVANTE", "Número Comprovante", 150);
  coluna("RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento", 220);
  TcxGridDBColumn* valor = coluna("VALOR", "Valor Vale Pedágio", 130);
  valor->Alignment = taRightJustify;
  v->AddFooterSummary(valor, skSum, "#,0.00");
  v->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    btnAlterarValePedagioClick(nullptr);
  };
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
  for (TControl* c :
       std::initializer_list<TControl*>{lblPedidoCTe, edtPedidoCTe, btnPesquisaPedidoCTe})
    c->SetVisible(visivel);
}

void TF_Faturamento_Detalhe_Romaneio::ExibeTipoOperacaoTransportadora() {
  const bool exibe =
      Parametro("ATIVAR_INTEGRACAO_MULTI_CTE") == "1" || Parametro("LAYOUT_INTEGRACAO") == "A";
  Q_TIpoOperacaoTransportadora->Close();
  if (exibe) Q_TIpoOperacaoTransportadora->Open();
  lblTipoOperacao->SetVisible(exibe);
  cmbTipoOperacaoTransportadora->SetVisible(exibe);
}

void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(TObject*) {
  data::TField* pedido = Campo("ID_CTE_PEDIDO");
  if (pedido->IsNull()) return;
  std::optional<TRecusaPedidoCTe> recusa =
      ConferePedidoCTe(pedido->Value(), Campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  if (!recusa) return;
  if (recusa->Confirmacao)
    MessageDlg(recusa->Texto, mtConfirmation, {mbOK});
  else
    MostraMensagemEmDialogo({tmInformacao, "", recusa->Texto});
  FocaPedidoCTe();
  rtl::Abort();
}

void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(TObject*) {
  FocaPedidoCTe();
  data::TParams params;
  params.CreateParam(data::ftFloat, "CODIGO_EMPRESA")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  params.CreateParam(data::ftFloat, "SEQUENCIAL_TRANSPORTADORA")
      ->SetValue(Campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v =
      F_PesquisaGlobal5->Open(SqlPesquisaPedidoCTe(), params, 1, 1, 1, pgWordSearch, "");
  // Cancelling keeps the order already there, as every other search does.
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("ID_CTE_PEDIDO")->SetValue(v);
  edtPedidoCTeExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::MostraProduto(const std::string& codigo) {
  rtl::Variant descricao = BuscaValor("ZELTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", codigo);
  DBTDescProduto->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
  std::string ncm = descricao.IsNull() ? "" : NcmProduto(codigo);
  LBL_NCM->SetCaption(ncm.empty() ? "-" : ncm);
  LBL_GTIN->SetCaption(
      descricao.IsNull()
          ? ""
          : GtinProduto(codigo, static_cast<std::int64_t>(
                                    Numero(Faturamento().Empresas()->FindField("CODIGO_EMPRESA")))));
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject*) {
  const std::string codigo = rtl::Trim(DBEProdPredominante->Text());
  if (codigo.empty()) return;
  rtl::Variant sequencial =
      BuscaValor("ZELTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo);
  if (sequencial.IsNull()) {
    MostraMensagemEmDialogo({tmErro, "", "Produto não encontrado. Por favor, verifique!"});
    DBEProdPredominante->SetText("");
    DBTDescProduto->SetCaption("");
    LBL_NCM->SetCaption("-");
    LBL_GTIN->SetCaption("");
    if (DBEProdPredominante->CanFocus()) DBEProdPredominante->SetFocus();
    rtl::Abort();
  }
  if (Campo("SQ_PRODUTO_PREDOMINANTE")->Value() != sequencial) {
    EditaRomaneio();
    Campo("SQ_PRODUTO_PREDOMINANTE")->SetValue(sequencial);
  }
  MostraProduto(codigo);
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject*) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(
      "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM ZELTA_VEN.PRODUTO", 1, 2, 1,
      pgWordSearch, "");
  if (v.IsNull()) return;
  DBEProdPredominante->SetText(v.AsString());
  DBEProdPredominanteExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::SaidaCep(TDBEdit* edit, const char* campo) {
  const std::string cep = TextoDe(Campo(campo));
  if (cep.empty() || CepExiste(cep)) return;
  MostraMensagemEmDialogo({tmErro, "", "CEP Inexistente. Por Favor, verifique!"});
  Campo(campo)->Clear();
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Abort();
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit(TObject*) {
  SaidaCep(DBE_CEPInicial, "CEP_INICIAL");
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit(TObject*) {
  SaidaCep(DBE_CEPFinal, "CEP_FINAL");
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaCep(TDBEdit* edit, const char* campo) {
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Variant v =
      Pesquisa5("SELECT CEP \"CEP\", LOGRADOURO \"Logradouro\" FROM ZELTA_FIN.CEP", 1, 1, 1);
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo(campo)->SetAsString(v.AsString());
  SaidaCep(edit, campo);
}

void TF_Faturamento_Detalhe_Romaneio::PadroesTransporte() {
  IFaturamentoDoDetalhe& fat = Faturamento();
  const std::string tipoCarga = rtl::Trim(ParametroFaturamento(fat, "TIPO_CARGA"));
  if (!tipoCarga.empty() && rtl::Trim(TextoDe(Campo("TIPO_CARGA"))).empty()) {
    if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
    EditaRomaneio();
    Campo("TIPO_CARGA")->SetAsString(tipoCarga);
  }
  const std::string produto = rtl::Trim(ParametroFaturamento(fat, "SEQ_PRODUTO_PREDOMINANTE"));
  if (!produto.empty() && Campo("SQ_PRODUTO_PREDOMINANTE")->IsNull()) {
    rtl::Variant codigo = BuscaValor("ZELTA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO",
                                     rtl::Variant(produto));
    if (!codigo.IsNull()) {
      DBEProdPredominante->SetText(codigo.AsString());
      DBEProdPredominanteExit(nullptr);
    }
  }
  if (ParametroFaturamento(fat, "PREENCHER_CEP_AUTOMATICAMENTE") != "1") return;
  if (TextoDe(Campo("CEP_INICIAL")).empty()) {
    rtl::Variant cep =
        BuscaValor("ZELTA_FIS.EMPRESA", "CEP", "CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value());
    if (!cep.IsNull() && !rtl::Trim(cep.AsString()).empty()) {
      EditaRomaneio();
      Campo("CEP_INICIAL")->SetAsString(cep.AsString());
    }
  }
  if (TextoDe(Campo("CEP_FINAL")).empty()) {
    std::string cep = CepClientePrimeiroPedido(Romaneio_());
    if (!cep.empty()) {
      EditaRomaneio();
      Campo("CEP_FINAL")->SetAsString(cep);
    }
  }
}

void TF_Faturamento_Detalhe_Romaneio::ReabreValePedagio() {
  Q_CteValePedagio->Close();
  Q_CteValePedagio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_CteValePedagio->Open();
}

void TF_Faturamento_Detalhe_Romaneio::EditaValePedagio(bool novo) {
  auto* dialogo = new TF_Faturamento_Detalhe_RomaneioValePedagio(this, Romaneio_(), MASK_CNPJ);
  try {
    dialogo->Liga(*Q_CteValePedagio);
    if (novo)
      dialogo->NovoRegistro(*Q_CteValePedagio);
    else
      dialogo->AlteraRegistro(*Q_CteValePedagio);
  } catch (...) {
    dialogo->Free();
    ReabreValePedagio();
    throw;
  }
  dialogo->Free();
  ReabreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(TObject*) {
  if (!btnInserirValePedagio->Enabled()) return;
  // The load is saved first, so that the voucher belongs to a load the database has.
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  EditaValePedagio(true);
}

void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(TObject*) {
  if (!btnAlterarValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  EditaValePedagio(false);
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(TObject*) {
  if (!btnExcluirValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  auto* dialogo = new TF_Faturamento_Detalhe_RomaneioValePedagio(this, Romaneio_(), MASK_CNPJ);
  try {
    dialogo->ExcluiRegistro(*Q_CteValePedagio);
  } catch (...) {
    dialogo->Free();
    ReabreValePedagio();
    throw;
  }
  dialogo->Free();
  ReabreValePedagio();
}

// ------------------------------------------------------------------ transport data

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject*) {
  MostraTransportadora(true);
}

void TF_Faturamento_Detalhe_Romaneio::MostraTransportadora(bool paraSeInativa) {
  data::TField* codigo = Campo("SEQUENCIAL_TRANSPORTADORA");
  std::optional<TTransportadora> t;
  if (!codigo->IsNull()) t = LeTransportadora(codigo->Value());
  if (!t) {
    if (!TextoDe(Campo("RAZAO_SOCIAL")).empty() || !Campo("ID_CTE_PEDIDO")->IsNull()) {
      EditaRomaneio();
      Campo("RAZAO_SOCIAL")->Clear();
      Campo("ID_CTE_PEDIDO")->Clear();
    }
    ExibePedidoCTe(false);
  } else {
    if (TextoDe(Campo("RAZAO_SOCIAL")) != t->RazaoSocial) {
      EditaRomaneio();
      Campo("RAZAO_SOCIAL")->SetAsString(t->RazaoSocial);
    }
    if (EntidadeAtiva(t->IdEntidade) != 1) {
      MostraMensagemEmDialogo(
          {tmErro, "",
           "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
           "de Entidades! "});
      if (paraSeInativa) rtl::Abort();
    }
    ExibePedidoCTe(t->GerarConhecimento == 1);
  }
  tbsTransporte->SetTabVisible(
      t && TransportadoraGeraMDFe(Numero(Campo("CODIGO_EMPRESA")), codigo->AsFloat()));
  PageControl1->SetVisible(TabPedidoSemLeitor->TabVisible() ||
                           TabPedidoSemLeitorLurvane->TabVisible() || TabSheet3->TabVisible() ||
                           tbsTransporte->TabVisible() || TabExpedicaoArmazem->TabVisible() ||
                           tbsRemessaFormacaoLote->TabVisible());
  if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
  if (tbsTransporte->TabVisible()) PadroesTransporte();
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::RegraPessoa(const char* campoCodigo, const char* campoNome,
                                                  const char* mensagem) {
  data::TField* codigo = Campo(campoCodigo);
  TFuncionario f = codigo->IsNull() ? TFuncionario{} : LeFuncionario(codigo->Value());
  if (TextoDe(Campo(campoNome)) != f.Nome) {
    EditaRomaneio();
    if (f.Nome.empty())
      Campo(campoNome)->Clear();
    else
      Campo(campoNome)->SetAsString(f.Nome);
  }
  if (!f.Nome.empty() && !f.Ativo) Para({tmErro, "", mensagem});
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(TObject*) {
  RegraPessoa("CODIGO_MOTORISTA", "MOTORISTA_NOME",
              "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de "
              "Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(TObject*) {
  RegraPessoa("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
              "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(TObject*) {
  RegraPessoa("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
              "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject*) {
  data::TField* codigo = Campo("CODIGO_VEICULO");
  if (codigo->IsNull()) {
    if (!Campo("VEICULO_DESCRICAO")->IsNull()) {
      EditaRomaneio();
      Campo("VEICULO_DESCRICAO")->Clear();
    }
    AtualizaValoresTela();
    return;
  }
  std::optional<TVeiculo> veiculo = LeVeiculo(codigo->Value());
  if (codigo->AsString() != vCodigoVeiculoOld.AsString()) {
    vCodigoVeiculoOld = codigo->Value();
    if (!veiculo) Para({tmAviso, "", "Atenção! Veículo não localizado. Verifique!"});
    if (veiculo->Ativo != "A")
      Para({tmAviso, "", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"});
    EditaRomaneio();
    Campo("VEICULO_DESCRICAO")->SetAsString(veiculo->Descricao);
    Campo("CAPACIDADE_CARGA")->SetValue(veiculo->Capacidade);
    AtualizaValoresTela();
    if (Faturamento().Frete()) edtValorFreteExit(nullptr);
    if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  }
  if (Campo("CODIGO_MOTORISTA")->IsNull() && Campo("CODIGO_ENTREGADOR")->IsNull()) {
    // The vehicle's usual crew, counted only when it names a driver who is an employee.
    std::optional<TTripulacao> t = TripulacaoPadrao(codigo->Value());
    const bool motorista = t && !t->Motorista.IsNull() && t->Motorista.AsFloat() > 0 &&
                           !LeFuncionario(t->Motorista).Nome.empty();
    EditaRomaneio();
    if (motorista) {
      Campo("CODIGO_MOTORISTA")->SetValue(t->Motorista);
      DBEdit8Exit(nullptr);
      const bool entregador = !t->Entregador.IsNull() && t->Entregador.AsFloat() > 0;
      if (entregador)
        Campo("CODIGO_ENTREGADOR")->SetValue(t->Entregador);
      else
        Campo("CODIGO_ENTREGADOR")->Clear();
      DBEdit9Exit(nullptr);
      if (!entregador) Campo("ENTREGADOR_NOME")->Clear();
    } else {
      for (const char* c :
           {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
        Campo(c)->Clear();
    }
    if (veiculo && TextoDe(Campo("PLACA_VEICULO")).empty())
      Campo("PLACA_VEICULO")->SetValue(veiculo->Placa);
  }
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TObject*) {
  if (v_pedido_exportacao) return;
  DBEdit1->SetEditMask(MascaraPlaca(TextoDe(Campo("UF_PLACA"))));
  DBEdit1->DataChange();
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaFuncionario(
    TDBEdit* edit, const char* campo, void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*)) {
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Variant v = PesquisaPalavra(SqlPesquisaFuncionario());
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo(campo)->SetValue(v);
  (this->*saida)(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  rtl::Variant v = Pesquisa5(
      "SELECT /*PRG#4407*/ t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora "
      "\"Código\", e.CPF_CNPJ \"CNPJ/CPF\" FROM ZELTA_VEN.Transportadora t, zelta_ven.v_entidade e "
      "WHERE t.id_entidade = e.id_entidade",
      2, 3, 1);
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("SEQUENCIAL_TRANSPORTADORA")->SetValue(v);
  DBEdit2Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject*) {
  if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
  rtl::Variant v = Pesquisa5(SqlPesquisaVeiculo(), 2, 3, 1);
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("CODIGO_VEICULO")->SetValue(v);
  DBEdit7Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject*) {
  PesquisaFuncionario(DBEdit8, "CODIGO_MOTORISTA", &TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject*) {
  PesquisaFuncionario(DBEdit9, "CODIGO_ENTREGADOR", &TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject*) {
  PesquisaFuncionario(DBE_Entregador2, "CODIGO_ENTREGADOR2",
                      &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit);
}

void TF_Faturamento_Detalhe_Romaneio::ExibeSetorEntrega(bool visivel) {
  // The sector takes a line of its own above the transport panel.
  PanelSetorEntrega->SetVisible(visivel);
  ArrumaCabecalho();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeContainer() {
  Q_Container->Close();
  Q_Container->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_Container->Open();
  const rtl::Variant pais = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  const bool paraguai = !pais.IsNull() && pais.AsFloat() == 5860;
  Panel5->SetVisible(!Q_Container->IsEmpty() || paraguai);
  // The orders' container wins; without one, the number typed on the load stays.
  if (!Q_Container->IsEmpty()) {
    const rtl::Variant numero = Q_Container->FieldByName("NUMERO_CONTAINER")->Value();
    if (Campo("NUMERO_CONTAINER")->Value() != numero) {
      EditaRomaneio();
      Campo("NUMERO_CONTAINER")->SetValue(numero);
    }
  }
  ArrumaCabecalho();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeSeloFiscal(bool visivel) {
  for (TControl* c : std::initializer_list<TControl*>{lblSeloFiscal, DBEdit16, DBEdit19,
                                                      lblSerieSeloFiscal, DBEdit20})
    c->SetVisible(visivel);
  Panel1->SetHeight(visivel ? 234 : 188);
  ArrumaCabecalho();
}

void TF_Faturamento_Detalhe_Romaneio::ArrumaCabecalho() {
  // The panels take the window's width; the fiscal seal keeps Panel1 22 pixels short of it.
  const int largura = std::max(760, pnlPainelDados->ClientWidth() - 8);
  for (TPanel* p : {PanelNumeroRomaneio, PanelSetorEntrega, Panel5}) p->SetWidth(largura);
  Panel1->SetWidth(DBEdit16->Visible() ? largura - 22 : largura);
  int y = 66;
  if (PanelSetorEntrega->Visible()) y += PanelSetorEntrega->Height() + 2;
  Panel1->SetTop(y);
  y += Panel1->Height() + 2;
  if (Panel5->Visible()) {
    Panel5->SetTop(y);
    y += Panel5->Height() + 2;
  }
  pnlPainelDados->SetHeight(y);
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject*) {
  if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
  rtl::Variant v = PesquisaPalavra(
      "SELECT /*PRG #4407*/ descricao \"Descrição\", codigo_setor_entrega \"Código\"\n"
      "FROM ZELTA_VEN.setor_entrega\n"
      "WHERE descricao like :wordsearch");
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("CODIGO_SETOR_ENTREGA")->SetValue(v);
  DBEdit15Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject*) {
  if (!Romaneio().Editing()) return;
  data::TField* codigo = Campo("CODIGO_SETOR_ENTREGA");
  rtl::Variant id, descricao;
  if (!TextoDe(codigo).empty()) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT ID_SETOR_ENTREGA, DESCRICAO FROM ZELTA_VEN.SETOR_ENTREGA\n"
        " WHERE CODIGO_SETOR_ENTREGA = :CODIGO");
    q.ParamByName("CODIGO")->SetAsString(TextoDe(codigo));
    q.Open();
    if (!q.IsEmpty()) {
      id = q.FieldByName("ID_SETOR_ENTREGA")->Value();
      descricao = q.FieldByName("DESCRICAO")->Value();
    }
  }
  Campo("ID_SETOR_ENTREGA")->SetValue(id);
  Campo("DESCRICAO_SETOR_ENTREGA")->SetValue(descricao);
  AtualizaValoresTela();
  if (Faturamento().Frete()) MostraValoresFrete();
}
