#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "finance/slips/PlugBoleto.h"
#include "finance/slips/SqlPlugBoleto.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

constexpr const char* kSemDataBase =
    "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";
constexpr const char* kJustificativaCurta =
    "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";

data::TQuery* Consulta(TComponent* dono, const char* nome, const std::string& sql) {
  auto* q = vcl::Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetSQLText(sql);
  return q;
}

std::string TextoVariant(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// Characters as the clerk counts them.
size_t Caracteres(const std::string& t) {
  size_t n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(
    TComponent* AOwner, TTelaBoletoReceber tela)
    : TF_Print_Form5(AOwner), tela_(std::move(tela)) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto");
  SetCaption("Impressão Boleto");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetClientWidth(430);
  SetClientHeight(290);
  Separador = new TBevel(this);
  Separador->SetName("Separador");
  B_Envia->SetVisible(true);
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Envia->OnClick = [this](TObject* s) {
    if (B_Envia->Enabled()) B_EnviaClick(s);
  };

  controles::Rotulo(this, this, "Data Base", 16, 52, 90);
  edtDataBase = new TcxDateEdit(this);
  edtDataBase->SetName("edtDataBase");
  edtDataBase->SetParent(this);
  edtDataBase->SetBounds(16, 70, 130, 24);
  controles::Rotulo(this, this, "Justificativa", 16, 104, 120);
  mmJustificativa = new TMemo(this);
  mmJustificativa->SetName("mmJustificativa");
  mmJustificativa->SetParent(this);
  mmJustificativa->SetBounds(16, 122, 398, 70);
  rdgValorDocumento = new TRadioGroup(this);
  rdgValorDocumento->SetName("rdgValorDocumento");
  rdgValorDocumento->SetParent(this);
  rdgValorDocumento->SetCaption("Valor Documento");
  rdgValorDocumento->SetBounds(16, 202, 398, 76);
  rdgValorDocumento->SetColumns(3);
  for (const char* item : {"Valor Original", "Valor Em Aberto", "Valor Atualizado"})
    rdgValorDocumento->Items()->Add(item);
  rdgValorDocumento->ItemsChanged();
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->OnClick = [this](TObject* s) { rdgValorDocumentoClick(s); };

  qryParametrosFinanceiro = Consulta(
      this, "qryParametrosFinanceiro",
      "SELECT P.ENVIAR_EMAIL_BOLETO FROM ZELTA_FIN.PARAMETROS P, ZELTA_FIN.TITULO_RECEBER T"
      " WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
      " AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
  Q_ParametrosPlugBoleto = Consulta(this, "Q_ParametrosPlugBoleto", SqlParametrosPlugBoleto());
  Q_Obs_Banco = Consulta(this, "Q_Obs_Banco", SqlObsBancoPlugBoleto());
  Q_SolicitaPlugBoleto = Consulta(this, "Q_SolicitaPlugBoleto", SqlSolicitaPlugBoleto());

  // Creation: both flags cleared, the slip window made the module's current one.
  NovoBoletoGerado = false;
  ImpressaoBoletoPelaTelaTituloReceber = false;
  if (tela_.LimpaMostrouTela) tela_.LimpaMostrouTela();
  janela_ = vcl::Create<TF_eDocImpressaoBoleto>(this);
  F_eDocImpressaoBoleto = janela_;
  FSQLPlugBoleto = SqlParametrosPlugBoleto();
  F_Titulo_Receber_Novo_Detalhe_Boleto = this;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() {
  if (F_Titulo_Receber_Novo_Detalhe_Boleto == this) F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
  if (F_eDocImpressaoBoleto == janela_) F_eDocImpressaoBoleto = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double titulo) {
  SequencialTitulo = titulo;
  LimpaClausulaIn(10);
  InsereClausulaIn(10, rtl::Variant(titulo));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::BloqueiaData(bool bloqueia) {
  if (bloqueia) {
    edtDataBase->Clear();
  } else {
    edtDataBase->SetDate(rtl::DateOf(DataServidor()));
  }
  edtDataBase->SetReadOnly(bloqueia);
  edtDataBase->SetColor(bloqueia ? clBtnFace : clWindow);
  edtDataBase->SetTabStop(!bloqueia);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool bloqueia) {
  BloqueiaData(bloqueia);
  rdgValorDocumento->SetItemIndex(0);
  rdgValorDocumento->SetEnabled(!bloqueia);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilita) {
  TF_Titulo_Receber_Novo_Detalhe_Boleto* d =
      F_Titulo_Receber_Novo_Detalhe_Boleto ? F_Titulo_Receber_Novo_Detalhe_Boleto : this;
  d->BloqueiaData(!habilita);
  d->rdgValorDocumento->SetItemIndex(0);
  d->rdgValorDocumento->SetEnabled(habilita);
  d->mmJustificativa->SetEnabled(habilita);
  d->mmJustificativa->SetColor(habilita ? clWindow : clBtnFace);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  if (!edtDataBase->ReadOnly()) edtDataBase->SetDate(rtl::DateOf(DataServidor()));
  mmJustificativa->Lines()->Clear();
  rdgValorDocumento->SetItemIndex(0);
  qryParametrosFinanceiro->Close();
  qryParametrosFinanceiro->ParamByName("sequencial_titulo_receber")->SetAsFloat(SequencialTitulo);
  qryParametrosFinanceiro->Open();
  const bool envia = !qryParametrosFinanceiro->IsEmpty() &&
                     qryParametrosFinanceiro->FieldByName("ENVIAR_EMAIL_BOLETO")->AsInteger() == 1;
  B_Envia->SetVisible(envia);
  B_Envia->SetEnabled(envia);
  // The toolbar from left to right without gaps.
  int x = 0;
  for (TControl* c :
       std::initializer_list<TControl*>{B_Visualiza, B_Imprime, B_Envia, Separador, B_Sair}) {
    if (c == Separador) {
      x += 8;
      continue;
    }
    if (!c->Visible()) continue;
    c->SetLeft(x);
    x += c->Width();
  }
}

rtl::TDateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() {
  const rtl::Variant v = BuscaValor("ZELTA_FIN.TITULO_RECEBER", "DATA_VENCIMENTO_ORIGINAL",
                                    "SEQUENCIAL_TITULO_RECEBER", rtl::Variant(SequencialTitulo));
  return v.IsNull() ? rtl::TDateTime{} : rtl::DateOf(v.AsDateTime());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TObject*) {
  if (rdgValorDocumento->ItemIndex() != 2) return;
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  const rtl::TDateTime original = VencimentoOriginal();
  edtDataBase->SetDate(original.Value != 0 && original < hoje ? hoje
                       : original.Value != 0                  ? original
                                                              : hoje);
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto::Justificativa() const {
  return rtl::Trim(mmJustificativa->Text());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Inconsistencia(const std::string& mensagem) {
  if (tela_.InsereInconsistencia) tela_.InsereInconsistencia(mensagem, SequencialTitulo);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form5::B_VisualizaClick(Sender);
  Emite(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TObject* Sender) {
  TF_Print_Form5::B_ImprimeClick(Sender);
  Emite(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Emite(bool visualiza) {
  const bool lote = ImpressaoBoletoPelaTelaTituloReceber;
  janela_->ImpressaoBoletoPelaTelaTituloReceber = lote;
  if (lote) NovoBoletoGerado = false;
  auto fecha = [this, visualiza] {
    if (visualiza)
      Close();
    else
      B_Sair->Click();
  };
  // 2. the date and the justification, unless the date is locked
  if (!edtDataBase->ReadOnly()) {
    const char* falta = nullptr;
    if (edtDataBase->Empty())
      falta = kSemDataBase;
    else if (Caracteres(Justificativa()) < 10)
      falta = kJustificativaCurta;
    if (falta) {
      if (!lote) {
        MessageDlg(falta, mtWarning, {mbOK});
        rtl::Abort();
      }
      // In the batch the title is left out and the clerk finds why among its inconsistencies.
      Inconsistencia(falta);
      fecha();
      return;
    }
  }
  // 3. the choices for the batch's following titles
  if (tela_.ImprimeVisualiza) *tela_.ImprimeVisualiza = visualiza ? "V" : "I";
  if (tela_.DataBase) *tela_.DataBase = edtDataBase->Date();
  if (tela_.Justificativa) *tela_.Justificativa = mmJustificativa->Text();
  if (tela_.ValorDocumento) *tela_.ValorDocumento = rdgValorDocumento->ItemIndex();
  janela_->Imprimir = visualiza ? 0 : 1;
  // 4.
  try {
    const rtl::TDateTime base = edtDataBase->Date();
    if (rdgValorDocumento->ItemIndex() == 2) {
      const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
      const rtl::TDateTime original = VencimentoOriginal();
      if (original.Value != 0 && original >= hoje) {
        if (base < original) {
          MessageDlg("A Data Base não pode ser menor que a data de vencimento!", mtInformation,
                     {mbOK});
          return;
        }
      } else if (base < hoje) {
        MessageDlg("A Data Base não pode ser menor que a data corrente!", mtInformation, {mbOK});
        return;
      }
    }
    const std::string tipo =
        TipoRemessaConta(BuscaValor("ZELTA_FIN.TITULO_RECEBER", "SEQUENCIAL_CONTA_CORRENTE",
                                    "SEQUENCIAL_TITULO_RECEBER", rtl::Variant(SequencialTitulo)));
    if (tipo != "PM" && tipo != "PA") {
      if (NovoBoletoGerado)
        TF_eDocImpressaoBoleto::ImprimeBoletoGerado(SequencialTitulo, visualiza);
      else
        NovoBoletoGerado =
            janela_->GerarBoleto("M", visualiza ? "V" : "I", rdgValorDocumento->ItemIndex(), base,
                                 mmJustificativa->Text(), true, true, false);
    } else {
      EmitePlugBoleto(visualiza);
    }
    rdgValorDocumento->SetEnabled(false);
    if (lote) {
      if (tela_.DefineErroHomologacao)
        tela_.DefineErroHomologacao(janela_->VDivergenciaHomologacao);
      fecha();
    }
  } catch (const rtl::EAbort&) {
    if (!lote) throw;
    if (tela_.DefineErroHomologacao) tela_.DefineErroHomologacao(janela_->VDivergenciaHomologacao);
    fecha();
  } catch (const std::exception& e) {
    if (!lote) {
      MessageDlg(e.what(), mtError, {mbOK});
      rtl::Abort();
    }
    if (tela_.DefineErroHomologacao) tela_.DefineErroHomologacao(janela_->VDivergenciaHomologacao);
    Inconsistencia(e.what());
    fecha();
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::EmitePlugBoleto(bool visualiza) {
  // Without the service's settings nothing is sent, numbered or stored.
  TConfiguracaoPlugBoleto::Le().Confere();
  const rtl::Variant titulo(SequencialTitulo);
  auto abreBoletos = [this, &titulo] {
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->SetSQLText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->ParamByName("OPCAO_VALOR")
        ->SetAsInteger(rdgValorDocumento->ItemIndex());
    Q_ParametrosPlugBoleto->ParamByName("DATA_BASE")->SetAsDateTime(edtDataBase->Date());
    Q_ParametrosPlugBoleto->ParamByName("TITULO_RECEBER")->SetValue(titulo);
    Q_ParametrosPlugBoleto->Open();
  };
  abreBoletos();
  Q_Obs_Banco->Close();
  Q_Obs_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(Q_ParametrosPlugBoleto->IsEmpty()
                     ? rtl::Variant()
                     : Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  Q_Obs_Banco->ParamByName("BANCO")->SetValue(
      Q_ParametrosPlugBoleto->IsEmpty()
          ? rtl::Variant()
          : Q_ParametrosPlugBoleto->FieldByName("CODIGO_BANCO")->Value());
  Q_SolicitaPlugBoleto->Close();
  Q_SolicitaPlugBoleto->ParamByName("TITULO_RECEBER")->SetValue(titulo);
  const std::string nosso = rtl::Trim(TextoVariant(BuscaValor(
      "ZELTA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", titulo)));
  if (nosso.empty() || nosso == ".") {
    data::TDatabase& db = Database1();
    const bool propria = !db.InTransaction();
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof();
         Q_ParametrosPlugBoleto->Next()) {
      if (propria) db.StartTransaction();
      try {
        data::TQuery bloco(&db);
        bloco.SetSQLText(
            "begin zelta_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); "
            "end;");
        bloco.ParamByName("p_sequencial_titulo_receber")
            ->SetValue(Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
        bloco.ExecSQL();
        if (propria) db.Commit();
      } catch (const std::exception& e) {
        if (propria && db.InTransaction()) db.Rollback();
        // A slip without its number is not registered: the clerk is told why.
        throw rtl::Exception(
            "Não foi possível gerar o nosso número do título. Nenhum boleto foi "
            "registrado. Erro: " +
            std::string(e.what()));
      }
    }
    abreBoletos();
  }
  IncluirBoletosPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Banco);
  Q_SolicitaPlugBoleto->Open();
  SolicitarBoletosPlugBoleto(*Q_SolicitaPlugBoleto, "FINANCEIRO", "TITULOS_RECEBER",
                             mmJustificativa->Text());
  ImprimirBoletosPlugBoleto(*Q_SolicitaPlugBoleto, visualiza ? "Open" : "Print");
  NovoBoletoGerado = !BoletoNaoArmazenado(SequencialTitulo);
  if (tela_.ReabreBoletos) tela_.ReabreBoletos();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TObject*) {
  if (NovoBoletoGerado) {
    if (janela_->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
      MessageDlg("Notificação de Envio de E-mail gerado com sucesso!", mtInformation, {mbOK});
    else
      MessageDlg(
          "Não foi possível gerar a notificação. Verifique se o email do destinatário para "
          "o tipo Financeiro está preenchido!",
          mtError, {mbOK});
    return;
  }
  if (edtDataBase->Empty()) {
    MessageDlg(kSemDataBase, mtWarning, {mbOK});
    return;
  }
  if (Caracteres(Justificativa()) < 10) {
    MessageDlg(
        "ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.",
        mtWarning, {mbOK});
    return;
  }
  NovoBoletoGerado =
      janela_->GerarBoleto("M", "N", rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                           mmJustificativa->Text(), true, true, false);
  if (!NovoBoletoGerado) return;
  if (janela_->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
    MessageDlg("Notificação de Envio de E-mail gerado com sucesso!", mtInformation, {mbOK});
  else
    MessageDlg("Falha ao gerar Notificação de Envio de E-mail.", mtError, {mbOK});
}
