// The entry category of the inbound note and what it switches: tabs, groups, the party kind,
// the numbering, the totals lock and the transport defaults.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
}

void Habilita(TWinControl* c, bool habilita) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? kCorEditavel : kCorSomenteLeitura);
}

bool FocaSePuder(TWinControl* c) {
  if (!c || !c->Visible() || !c->Enabled() || !c->CanFocus()) return false;
  try {
    c->SetFocus();
  } catch (const rtl::Exception&) {
    return false;
  }
  return true;
}

// The categories a clerk may choose: active, and open to every user or to this one.
constexpr const char* kCategoriasPermitidas =
    " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE C.ATIVA = 1\n"
    "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
    "     OR EXISTS (SELECT 1 FROM ZELTA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
    "                 WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "                   AND U.USERNAME = USER))\n";

constexpr const char* kMascaraPlaca = "LLL 0A00";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TObject*) {
  FocaSePuder(DBEdit28);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhida = F_PesquisaGlobal5->Open(
      std::string("SELECT C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"") +
          kCategoriasPermitidas + " ORDER BY C.DESCRICAO",
      2, 1, 3, pgWordSearch, "");
  if (escolhida.IsNull() || Txt(escolhida).empty() || !Editando()) return;
  MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(escolhida);
  DBEdit28Exit(DBEdit28);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender) {
  data::TDataSet& n = *MainTable;
  auto campo = [&n](const char* c) { return n.FieldByName(c); };
  auto valor = [&n](const char* c) { return n.FieldByName(c)->Value(); };
  const rtl::Variant categoria = valor("SEQUENCIAL_CATEGORIA_ENTRADA");
  const bool nova = n.State() == data::dsInsert;
  const std::string situacao = Situacao();
  // Set again below for a return the company numbers.
  vNumeraDevolucao = false;

  // 1.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
  Q_Parametros->Open();
  // 5. (read first: every flag below comes from this row)
  data::TQuery cat(&Database1());
  cat.SetSQLText(
      "SELECT C.*, M.CODIGO CODIGO_MODELO, M.DESCRICAO DESCRICAO_MODELO, M.SERIE SERIE_MODELO\n"
      "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
      "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD M\n"
      "    ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
      " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
  cat.ParamByName("CATEGORIA")->SetDataType(data::ftFloat);
  cat.ParamByName("CATEGORIA")->SetValue(rtl::Variant(Num(categoria)));
  cat.Open();
  const bool existe = !cat.IsEmpty();
  auto flag = [&cat, existe](const char* c) {
    if (!existe) return 0;
    data::TField* f = cat.FindField(c);
    return f ? static_cast<int>(Num(f->Value())) : 0;
  };
  // 2.
  if (existe) {
    v_atualiza_boletim = flag("IMPRIME_NOTA_DEVOLUCAO") == 0;
    NFE_transferenciaICMS = flag("NOTA_TRANSFERENCIA_ICMS");
    NFeEstorno = flag("NFE_ESTORNO");
  }
  if (!Editando()) return;
  // The window serves note after note: a new one without a category yet starts with the
  // totals a previous category locked open again.
  if (!existe && nova)
    for (TDBEdit* e : {DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10}) Habilita(e, true);
  // 3.
  tsDocumentosRelacionados->SetTabVisible(false);
  // 4.
  if (nova || Num(categoria) != v_sequencial_categoria_entrada_old) {
    data::TQuery permitida(&Database1());
    permitida.SetSQLText(std::string("SELECT C.DESCRICAO") + kCategoriasPermitidas +
                         "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    permitida.ParamByName("CATEGORIA")->SetDataType(data::ftFloat);
    permitida.ParamByName("CATEGORIA")->SetValue(rtl::Variant(Num(categoria)));
    permitida.Open();
    // The category's complement flag is no origin-note number: the origin note stays as
    // typed, and the complement rule below empties it for other categories.
    campo("NOME_CATEGORIA")
        ->SetValue(permitida.IsEmpty() ? rtl::Variant(std::string())
                                       : permitida.FieldByName("DESCRICAO")->Value());
  }
  vInformarQtdeAuxMovEstoque = flag("INFORMAR_QTDE_AUX_MOV_ESTOQUE");
  if (existe) {
    // 6.
    vNFE_Produtor_Rural = flag("NFE_PRODUTOR_RURAL");
    utiliza_registroc100 = flag("EFD_REGISTROC100");
    vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
    vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
    utilizaQuantidadeCaixa = flag("UTILIZA_QUANTIDADE_CAIXA");
    valida_comissao = flag("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    vNF_Frete = flag("FRETE");
    FsolicitarBoletimOcorrencia = flag("SOLICITAR_BOLETIM_OCORRENCIA");
    // 7.
    if (nova) {
      campo("EH_FRETE")->SetAsInteger(flag("FRETE"));
      campo("CREDITO_CIAP")->SetValue(cat.FieldByName("CREDITO_CIAP")->Value());
      campo("EXIGE_OS_MNT_APLICACAO_DIRETA")
          ->SetValue(cat.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value());
    }
    campo("IMPRIME_NOTA")->SetAsInteger(flag("IMPRIME_NOTA_DEVOLUCAO"));
    // 8.
    if (nova) {
      campo("CODIGO_MODELO_DOCUMENTO")->SetValue(cat.FieldByName("CODIGO_MODELO")->Value());
      campo("DESCRICAO_MODELO_DOCUMENTO")->SetValue(cat.FieldByName("DESCRICAO_MODELO")->Value());
      campo("ID_MODELO_DOCUMENTO_EFD")
          ->SetValue(cat.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
      campo("SERIE")->SetValue(cat.FieldByName("SERIE_MODELO")->Value());
      v_codigo_modelo_documento_old = Txt(cat.FieldByName("CODIGO_MODELO")->Value());
    }
    // 9.
    ExibeChaveAcesso();
    v_credito_icms_ativo_permanente = flag("CREDITO_ICMS_ATIVO_PERMANENTE");
    auto especieSerieProdutorRural = [&] {
      Q_Parametros->Close();
      Q_Parametros->Open();
      const rtl::Variant especie =
          BuscaValor("ZELTA_VEN.PARAMETROS", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "CODIGO_EMPRESA",
                     valor("CODIGO_EMPRESA"));
      const rtl::Variant serie = BuscaValor("ZELTA_VEN.PARAMETROS", "SERIE_NFE_ENT_PRODUTOR_RURAL",
                                            "CODIGO_EMPRESA", valor("CODIGO_EMPRESA"));
      campo("ESPECIE")->SetValue(especie);
      campo("SERIE")->SetValue(serie);
    };
    // 10.
    if (vNFE_Produtor_Rural == 1) especieSerieProdutorRural();
    // 11. Fixed-asset ICMS credit notes carry no amounts of their own.
    const bool ativo = flag("CREDITO_ICMS_ATIVO_PERMANENTE") == 1;
    if (ativo)
      for (const char* c :
           {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
        campo(c)->SetAsFloat(0);
    for (TDBEdit* e : {DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10}) Habilita(e, !ativo);
    grdTitulo->SetEnabled(true);
    // 12.
    gbInformacoesFisco->SetWidth(static_cast<int>(std::lround(DBMemoObservacao->Width() / 2.0)));
    gbInformacoesFisco->SetVisible(NFE_transferenciaICMS == 1);
    // 13.
    PnRecepcao->SetVisible(flag("SOLICITA_NUMERO_RECEPCAO") == 1);
    Estoque = flag("ESTOQUE");
    // 14. A freight note lists the notes its freight covers; no other note has any.
    TabSheetFrete->SetTabVisible(flag("FRETE") == 1);
    // 15.
    if (flag("FRETE") == 1) {
      pnDistribuicaoFinanceiraTopo->SetVisible(true);
      lblUFDestino->SetVisible(true);
      DBLookupComboBox1->SetVisible(true);
      Q_UF->Close();
      Q_UF->Open();
    } else {
      lblUFDestino->SetVisible(false);
      DBLookupComboBox1->SetVisible(false);
      Q_UF->Close();
      campo("UF_DESTINO")->Clear();
    }
    // 16.
    const bool impostos = flag("LIVRO_FISCAL") == 1 || flag("CONTA_DEBITO") == 1;
    TabSheetImpostos->SetTabVisible(impostos);
    if (impostos) {
      GrIcmsIpi->SetVisible(flag("LIVRO_FISCAL") == 1 || flag("INCLUIR_ESC_PIS_COFINS") == 1);
      GrOutrosImpostos->SetVisible(flag("CONTA_DEBITO") == 1);
    }
    // 17.
    TabSheetEquipamento->SetTabVisible(flag("INFORMAR_EQUIPAMENTO_ITEM") == 1);
    TabInvoice->SetTabVisible(flag("UTILIZA_INVOICE") == 1);
    // 18.
    if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
      GroupBox6->SetVisible(true);
      GroupBox1->SetVisible(false);
      gbOrdemAbastecimento->SetVisible(false);
      solicita_boletim_ocorrencia = 1;
      exige_ordem_abastecimento = 0;
      GRB_RegraFinanceira->SetVisible(usaRegraFinanceiraDevolucao());
    } else if (flag("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
      GroupBox6->SetVisible(false);
      GRB_RegraFinanceira->SetVisible(false);
      GroupBox1->SetVisible(false);
      gbOrdemAbastecimento->SetVisible(true);
      solicita_boletim_ocorrencia = 0;
      exige_ordem_abastecimento = 1;
    } else if (flag("CONTRATO_DESPESA") == 1) {
      grbContratoDespesas->SetVisible(true);
      for (TControl* g :
           std::vector<TControl*>{GroupBox1, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento,
                                  gbCartaFrete, groupOrdemCompraAnimais})
        g->SetVisible(false);
      solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
      contrato_despesa = 1;
    } else {
      grbContratoDespesas->SetVisible(false);
      GroupBox1->SetVisible(true);
      GroupBox6->SetVisible(false);
      GRB_RegraFinanceira->SetVisible(false);
      gbOrdemAbastecimento->SetVisible(false);
      solicita_boletim_ocorrencia = exige_ordem_abastecimento = contrato_despesa = 0;
    }
    if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
      GroupBox6->SetVisible(false);
      GRB_RegraFinanceira->SetVisible(false);
      GroupBox1->SetVisible(false);
      solicita_boletim_ocorrencia = 0;
      groupOrdemCompraAnimais->SetVisible(true);
    } else {
      groupOrdemCompraAnimais->SetVisible(false);
    }
    // 19.
    tbsContabil->SetTabVisible(Num(LeConfiguracao("UTILIZA_OBJETO_CUSTO_ENTRADA")) == 1);
    // 20.
    const std::string modelo = Txt(valor("CODIGO_MODELO_DOCUMENTO"));
    const bool cte = modelo == "57" || modelo == "63" || modelo == "67";
    if (flag("REGISTRO_88_GRF") != 1 && flag("IMPORTACAO") != 1 && flag("NFE_ESTORNO") != 1 &&
        !cte && NFeEstorno != 1) {
      tbsTransporte->SetTabVisible(false);
      campo("PLACA_VEICULO")->SetEditMask("");
      PnlQuantVol->SetVisible(false);
    } else {
      tbsTransporte->SetTabVisible(true);
      campo("PLACA_VEICULO")->SetEditMask(kMascaraPlaca);
      if (flag("IMPORTACAO") == 1 || NFeEstorno == 1) PnlQuantVol->SetVisible(true);
    }
    // 21.
    const std::vector<TControl*> controlesTransporte{
        lblPlaca, DBEditPlaca,      DBEditUFPlaca,        lblTransportadora,
        DBEdit13, b_transportadora, DBTextTransportadora, lblModalidadeTransporte,
        DBEdit17, b_modalidade,     DBTextModalidade,     pnModalidadeTransporte};
    if (flag("FRETE") == 1 && !tbsTransporte->TabVisible()) {
      pnTransporte->SetVisible(true);
      Q_ModalidadeFrete->Close();
      Q_ModalidadeFrete->Open();
      for (TControl* c : controlesTransporte) c->SetVisible(false);
    } else if (tbsTransporte->TabVisible()) {
      Q_ModalidadeFrete->Close();
      Q_ModalidadeFrete->Open();
      for (TControl* c : controlesTransporte) c->SetVisible(true);
    }
    // 22.
    if (flag("DEVOLUCAO") == 1) {
      HabilitaFornecedorOuCliente(1);
      // The supplier goes whole: a CNPJ or name left behind would be looked up again.
      for (const char* c : {"CODIGO_FORNECEDOR", "CGC_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"})
        if (!campo(c)->IsNull()) campo(c)->Clear();
      if (nova && flag("IMPRIME_NOTA_DEVOLUCAO") == 1) {
        Q_Parametros->Close();
        Q_Parametros->Open();
        if (Num(Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA")->Value()) != 1) {
          if (situacao != "F") {
            Q_EspecieSerie->Close();
            Q_EspecieSerie->Open();
            if (!Q_EspecieSerie->IsEmpty()) {
              if (!Q_EspecieSerie->FieldByName("SERIE")->IsNull())
                campo("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE")->Value());
              campo("ESPECIE")->SetValue(Q_EspecieSerie->FieldByName("ESPECIE")->Value());
              if (!Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull()) DBEdit3Exit(DBEdit3);
            }
            if (vNFE_Produtor_Rural == 1) especieSerieProdutorRural();
          }
        } else {
          campo("SERIE")->SetValue(BuscaValor("ZELTA_VEN.PARAMETROS", "SERIE_MATERIA_PRIMA",
                                              "CODIGO_EMPRESA", valor("CODIGO_EMPRESA")));
          campo("ESPECIE")->SetValue(BuscaValor("ZELTA_VEN.PARAMETROS", "ESPECIE_MATERIA_PRIMA",
                                                "CODIGO_EMPRESA", valor("CODIGO_EMPRESA")));
          // The number is drawn by the save, under the company's number lock: two clerks never
          // take the same one, and a note abandoned takes none.
          vNumeraDevolucao = true;
        }
      }
    } else {
      HabilitaFornecedorOuCliente(0);
      for (const char* c : {"CODIGO_CLIENTE", "CGC_CLIENTE", "RAZAO_SOCIAL_CLIENTE"})
        if (!campo(c)->IsNull()) campo(c)->Clear();
      vNumeraDevolucao = false;
    }
    // 23.
    const bool complemento = flag("NOTA_COMPLEMENTO") == 1;
    for (TControl* c :
         std::vector<TControl*>{lblNFOrigem, DBEdit33, b_NF_Origem, lblSerieNFOrigem, DBEdit34})
      c->SetVisible(complemento);
    if (!complemento) {
      campo("NOTA_COMPLEMENTO")->Clear();
      campo("SERIE_COMPLEMENTO")->Clear();
    }
    // 24.
    const std::vector<TWinControl*> numeracao{DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
    if (lista_->utiliza_nfe == 1 && flag("IMPRIME_NOTA_DEVOLUCAO") == 1) {
      Q_Parametros->Close();
      Q_Parametros->Open();
      if (nova) {
        // The company numbers this note itself: the save draws its number once, in its own
        // transaction, so the fields stay locked and the number empty until then.
        const bool devolucao = flag("DEVOLUCAO") == 1;
        if (vNFE_Produtor_Rural != 1) {
          const char* especie = devolucao ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA";
          const char* serie = devolucao ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA";
          campo("ESPECIE")->SetValue(BuscaValor("ZELTA_VEN.PARAMETROS", especie, "CODIGO_EMPRESA",
                                                valor("CODIGO_EMPRESA")));
          campo("SERIE")->SetValue(
              BuscaValor("ZELTA_VEN.PARAMETROS", serie, "CODIGO_EMPRESA", valor("CODIGO_EMPRESA")));
        }
        campo("NOTA_ENTRADA")->Clear();
        campo("ORIGEM")->SetAsString("D");
        vNumeraDevolucao = false;
      }
      for (TWinControl* c : numeracao) Habilita(c, false);
    } else {
      if (nova) campo("ORIGEM")->SetAsString("M");
      for (TWinControl* c : numeracao) Habilita(c, true);
      if (situacao != "F") {
        Q_EspecieSerie->Close();
        Q_EspecieSerie->Open();
        if (!Q_EspecieSerie->IsEmpty()) {
          const bool temSerie = !Q_EspecieSerie->FieldByName("SERIE")->IsNull();
          if (temSerie) campo("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE")->Value());
          if (nova && !Q_EspecieSerie->FieldByName("ESPECIE")->IsNull())
            campo("ESPECIE")->SetValue(Q_EspecieSerie->FieldByName("ESPECIE")->Value());
          if (!Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull() && temSerie)
            DBEdit3Exit(DBEdit3);
        }
        if (vNFE_Produtor_Rural == 1) especieSerieProdutorRural();
      }
    }
    // 25.
    tsDocumentosRelacionados->SetTabVisible(flag("RELACIONAR_DOCUMENTOS") == 1);
    // 26. A category that receives materials counts them by their quantity alone.
    if (grpRecepcaoFisica && view_RecepcaoFisica) {
      const bool material = flag("POSSUI_RECEPCAO_MATERIAL") == 1;
      const bool recepcao = flag("POSSUI_RECEPCAO_FISICA") == 1 ||
                            flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1 || material;
      grpRecepcaoFisica->SetVisible(recepcao);
      if (recepcao) {
        for (const char* c :
             {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO",
              "DIFERENCA_QTDE"})
          if (TcxGridDBColumn* col = view_RecepcaoFisica->GetColumnByFieldName(c))
            col->SetVisible(!material);
        for (const char* c : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO",
                              "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
          if (TcxGridDBColumn* col = view_RecepcaoFisica->GetColumnByFieldName(c))
            col->Caption = material ? "Quantidade" : "Kg";
      }
    }
    // 27.
    v_nf_importacao_cat108 = flag("IMPORTACAO") == 1 && flag("PORTARIA_CAT108_2013") == 1;
    // 28.
    if (!cat.FieldByName("OBRIGATORIO_ORDEM_COMPRA")->IsNull())
      obriga_ordem_compra = flag("OBRIGATORIO_ORDEM_COMPRA");
    // 29.
    Panel1->SetHeight(grbContratoDespesas->Visible() ? 320 : 220);
    PnlContaCorrente->SetVisible(valida_comissao);
    Pnl_FechamentoComissaEntidade->SetVisible(valida_comissao_compra ||
                                              valida_fechamento_frete_compra);
    // 30.
    SpeedButton8->SetEnabled(false);
    SpeedButton9->SetEnabled(false);
    // 31.
    if (nova && Txt(valor("CODIGO_MODELO_DOCUMENTO")) == "55") campo("ESPECIE")->SetAsString("NFe");
    // 32.
    if (Sender == DBEdit28)
      for (TWinControl* c : std::vector<TWinControl*>{DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30,
                                                      DBEdit33, DBEdit34})
        if (FocaSePuder(c)) break;
  }
  // 33.
  controlaAbaEnergia();
  exibePageControlInferior();
  controlaModalidadeTransporte();
  v_sequencial_categoria_entrada_old = Num(categoria);
  exibeConsultaChaveAcesso();
  alternaDicasPessoa();
  MarcaFuncoesIndisponiveis();
}

// ------------------------------------------------------------------ transport defaults

void TF_Nota_Entrada_Detalhe_Novo::controlaModalidadeTransporte() {
  if (!tbsTransporte->TabVisible()) return;
  data::TDataSet& n = *MainTable;
  const std::string modelo = Txt(n.FieldByName("CODIGO_MODELO_DOCUMENTO")->Value());
  if (modelo != "57" && modelo != "63" && modelo != "67") {
    liberaTransporte();
    return;
  }
  if (!Editando()) return;
  bloqueiaTransporte();
  Q_ModalidadeTransporte->Close();
  Q_ModalidadeTransporte->ParamByName("CATEGORIA")
      ->SetAsFloat(Num(n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()));
  Q_ModalidadeTransporte->Open();
  const std::string situacao = Situacao();
  if (Q_ModalidadeTransporte->IsEmpty()) {
    if (situacao != "F") liberaTransporte();
    return;
  }
  const bool mudou = Num(n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()) !=
                         v_sequencial_categoria_entrada_old ||
                     modelo != v_codigo_modelo_documento_old;
  data::TQuery& m = *Q_ModalidadeTransporte;
  if (!m.FieldByName("TIPO_FRETE")->IsNull()) {
    pnTipoFrete->SetEnabled(false);
    lblTipoFrete->SetEnabled(false);
    cmbTipoFrete->SetEnabled(false);
    cmbTipoFrete->SetColor(kCorSomenteLeitura);
    if (!Q_ModalidadeFrete->Active()) Q_ModalidadeFrete->Open();
    if (mudou) n.FieldByName("TIPO_FRETE")->SetValue(m.FieldByName("TIPO_FRETE")->Value());
  } else {
    pnTipoFrete->SetEnabled(true);
    lblTipoFrete->SetEnabled(true);
    cmbTipoFrete->SetEnabled(true);
    cmbTipoFrete->SetColor(kCorEditavel);
  }
  if (!m.FieldByName("ID_MODALIDADE_TRANSPORTE")->IsNull()) {
    if (mudou) {
      n.FieldByName("CODIGO_MODALIDADE_TRANSPORTE")
          ->SetValue(m.FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value());
      ModalidadeTransporteAlterada();
    }
    const char s = situacao.empty() ? ' ' : situacao[0];
    if (s != 'C' && s != 'F' && s != 'R') liberaTransporte();
  } else {
    lblModalidadeTransporte->SetEnabled(true);
    pnModalidadeTransporte->SetEnabled(true);
    DBEdit17->SetColor(kCorEditavel);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::bloqueiaTransporte() {
  for (TControl* c : std::vector<TControl*>{
           pnTransporte, pnTransporteEsquerdo, pnModalidadeTransporte, lblTipoFrete,
           lblModalidadeTransporte, lblTransportadora, lblPlaca, lblOrigemFrete, lblDestinoFrete,
           lblQuantidadeVolumes, lblEspecieVolumes})
    c->SetEnabled(false);
  for (TWinControl* c :
       std::vector<TWinControl*>{cmbTipoFrete, DBEdit17, DBEdit13, DBEditPlaca, DBEditUFPlaca,
                                 DBEdit19, DBEdit22, DBEditQuantidadeVolumes, DBEditEspecieVolumes})
    c->SetColor(kCorSomenteLeitura);
  for (TControl* c : std::vector<TControl*>{DBTextModalidade, DBTextTransportadora,
                                            DBTextOrigemFrete, DBTextDestinoFrete, b_modalidade,
                                            b_transportadora, btnCidadeOrigem, btnCidadeDestino})
    c->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::liberaTransporte() {
  HabilitaControles(pnTransporte, true);
  pnTransporte->SetEnabled(true);
  pnTransporteEsquerdo->SetEnabled(true);
  pnTipoFrete->SetEnabled(true);
  pnModalidadeTransporte->SetEnabled(pnTipoFrete->Enabled());
  lblTipoFrete->SetEnabled(pnTipoFrete->Enabled());
  lblModalidadeTransporte->SetEnabled(pnTipoFrete->Enabled());
  for (TControl* c :
       std::vector<TControl*>{lblTransportadora, lblPlaca, lblOrigemFrete, lblDestinoFrete,
                              lblQuantidadeVolumes, lblEspecieVolumes, DBTextModalidade,
                              DBTextTransportadora, DBTextOrigemFrete, DBTextDestinoFrete})
    c->SetEnabled(true);
  cmbTipoFrete->SetColor(kCorEditavel);
  for (TWinControl* c :
       std::vector<TWinControl*>{DBEdit17, DBEdit13, DBEditPlaca, DBEditUFPlaca, DBEdit19, DBEdit22,
                                 DBEditQuantidadeVolumes, DBEditEspecieVolumes})
    c->SetColor(cmbTipoFrete->Color());
  // The look-ups of this page come with its own work.
  MarcaFuncoesIndisponiveis();
}
