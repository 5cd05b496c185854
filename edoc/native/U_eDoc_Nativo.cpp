#include "edoc/native/U_eDoc_Nativo.h"

#include <chrono>
#include <thread>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_eDoc_Nativo* F_eDoc_Nativo = nullptr;

namespace {

constexpr const char* kSecaoNFe = "NFe";
constexpr const char* kStatusEmOperacao = "Serviço em operação";
constexpr const char* kStatusFalhou = "Não foi possível verificar o status do serviço";

std::string Campo(data::TDataSet* q, const char* nome) {
  if (!q->Active() || q->IsEmpty()) return {};
  data::TField* f = q->FindField(nome);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The value of a key of section NFe, written back with its default when missing.
int LeValorConfiguracao(rtl::TIniFile& ini, const char* chave, int padrao) {
  const std::string valor = rtl::Trim(ini.ReadString(kSecaoNFe, chave, ""));
  const int lido = valor.empty() ? padrao : static_cast<int>(rtl::StrToInt(valor));
  if (!ini.ValueExists(kSecaoNFe, chave)) {
    try {
      ini.WriteInteger(kSecaoNFe, chave, padrao);
    } catch (const rtl::Exception&) {
      // A folder that cannot be written keeps the defaults in memory only.
    }
  }
  return lido;
}

}  // namespace

bool EstadoNaLista(const std::string& uf, const std::string& lista) {
  const std::string u = rtl::UpperCase(rtl::Trim(uf));
  if (u.empty()) return false;
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    size_t fim = lista.find(',', inicio);
    if (fim == std::string::npos) fim = lista.size();
    if (rtl::UpperCase(rtl::Trim(lista.substr(inicio, fim - inicio))) == u) return true;
    inicio = fim + 1;
  }
  return false;
}

TF_eDoc_Nativo::TF_eDoc_Nativo(TComponent* AOwner) : TF_eDoc(AOwner) {
  SetName("F_eDoc_Nativo");
  spdNFe = std::make_unique<edockit::TspdNFe>();
  spdCTe = std::make_unique<edockit::TspdCTe>();
  spdMDFe = std::make_unique<edockit::TspdMDFe>();
  Aguarda = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

  // The printer list of the kit's printing takes the place of the server's preference.
  CheckUtilizaImpressaoEdoc->SetVisible(false);
  ComboBoxImpressoras->SetVisible(false);
  lblImpressoras = new TLabel(this);
  lblImpressoras->SetName("lblImpressoras");
  lblImpressoras->SetParent(Panel1);
  lblImpressoras->SetCaption("Impressoras");
  lblImpressoras->SetBounds(360, 98, 70, 16);
  cmbImpressoras = new TComboBox(this);
  cmbImpressoras->SetName("cmbImpressoras");
  cmbImpressoras->SetParent(Panel1);
  cmbImpressoras->SetStyle(csDropDownList);
  cmbImpressoras->SetBounds(432, 94, 240, 22);
  cmbImpressoras->OnCloseUp = [this](TObject* s) { cmbImpressorasCloseUp(s); };

  Label22 = lblTituloScan;
  Label22->SetCaption("Situação SCAN");
  // "Situação SVC-AN" is wider than the server window's caption,
  // and the kit's status texts are long: two lines.
  Label22->SetBounds(10, 94, 104, Label22->Height());
  lblScan->SetBounds(116, 94, 192, 32);
  lblScan->SetWordWrap(true);
  Q_Parametros->AfterOpen = [this](data::TDataSet&) { Q_ParametrosAfterOpen(); };
}

std::string TF_eDoc_Nativo::ArquivoImpressora() {
  return DiretorioTemporario() + "eDOC.ini";
}

void TF_eDoc_Nativo::FormCreate(TObject* Sender) {
  TF_eDoc::FormCreate(Sender);
  cmbImpressoras->Items()->Clear();
  const std::vector<std::string> impressoras = print::ListaImpressoras();
  for (const std::string& i : impressoras) cmbImpressoras->Items()->Add(i);
  if (!impressoras.empty()) cmbImpressoras->Items()->Add("");

  rtl::TIniFile config(PastaConfiguracaoKit() + "nfeConfig.ini");
  FIntervaloConsultaSefaz = LeValorConfiguracao(config, "IntervaloConsulta", 5000);
  FNumeroTentativas = LeValorConfiguracao(config, "NumeroTentativas", 2);

  FNomeImpressora = rtl::TIniFile(ArquivoImpressora()).ReadString(kSecaoNFe, "Printer", "");
  selecionarImpressoraPadrao();
}

void TF_eDoc_Nativo::Q_ParametrosAfterOpen() {
  Caminho_Logo = Campo(Q_Parametros, "ARQUIVO_LOGO");
  Caminho_RTM = Campo(Q_Parametros, "ARQUIVO_RTM");
}

void TF_eDoc_Nativo::selecionarImpressoraPadrao() {
  cmbImpressoras->SetItemIndex(-1);
  for (int i = 0; i < cmbImpressoras->Items()->Count(); ++i)
    if (cmbImpressoras->Items()->Get(i) == FNomeImpressora) cmbImpressoras->SetItemIndex(i);
}

void TF_eDoc_Nativo::gravarImpressoraPadrao() {
  FNomeImpressora = cmbImpressoras->Text();
  rtl::TIniFile(ArquivoImpressora()).WriteString(kSecaoNFe, "Printer", FNomeImpressora);
}

void TF_eDoc_Nativo::cmbImpressorasCloseUp(TObject*) {
  gravarImpressoraPadrao();
}

void TF_eDoc_Nativo::setarParametrosEDoc(const std::string&) {
  AbreParametrosEmpresa(empresaDocumentos());
}

void TF_eDoc_Nativo::lerModoOperacaoInicial() {
  // The mode lives in the kit component; nothing to ask a server.
}

void TF_eDoc_Nativo::carregarPreferenciasImpressao() {
  // The user's preference row is read and put in editing as in the server window; the
  // printer itself is chosen in cmbImpressoras, so the server's list stays hidden.
  TF_eDoc::carregarPreferenciasImpressao();
  CheckUtilizaImpressaoEdoc->SetVisible(false);
  ComboBoxImpressoras->SetVisible(false);
}

void TF_eDoc_Nativo::carregarModosNFe() {
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  if (EstadoNaLista(spdNFe->UF, kEstadosSvcAnNFe)) {
    comboModo->Items()->Add("SVC-AN");
    Label22->SetCaption("Situação SVC-AN");
  } else if (EstadoNaLista(spdNFe->UF, kEstadosSvcRsNFe)) {
    comboModo->Items()->Add("SVC-RS");
    Label22->SetCaption("Situação SVC-RS");
  }
  comboModo->Items()->Add("EPEC");
}

void TF_eDoc_Nativo::verificarStatusServico() {
  using edockit::TModoOperacao;
  const TModoOperacao anterior = spdNFe->ModoOperacao;
  struct Restaura {
    edockit::TspdNFe& c;
    TModoOperacao modo;
    ~Restaura() { c.ModoOperacao = modo; }
  } restaura{*spdNFe, anterior};

  auto consulta = [this](TLabel* rotulo) {
    std::string situacao;
    try {
      TRetornoManager r;
      LerRetornoStatusServico(spdNFe->StatusDoServico(), r);
      situacao = r.situacao;
      rotulo->SetCaption(situacao == "107" ? kStatusEmOperacao : r.descricaoRetorno);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception&) {
      rotulo->SetCaption(kStatusFalhou);
    }
    return situacao;
  };
  spdNFe->ModoOperacao = TModoOperacao::moNormal;
  if (consulta(lblSefaz) == "107") {
    lblScan->SetCaption("Status do serviço não consultado - SEFAZ em Operação");
    return;
  }
  if (EstadoNaLista(spdNFe->UF, kEstadosSvcAnNFe))
    spdNFe->ModoOperacao = TModoOperacao::moSVCAN;
  else if (EstadoNaLista(spdNFe->UF, kEstadosSvcRsNFe))
    spdNFe->ModoOperacao = TModoOperacao::moSVCRS;
  consulta(lblScan);
}

void TF_eDoc_Nativo::prepararNotaEntrada() {
  VerificaVencimentoCertificado("nfe");
  pnlVerificaCertificado->SetVisible(true);
  GroupBoxEdoc->SetVisible(false);
  blocoStatusKit();
}

void TF_eDoc_Nativo::PageControl1Change(TObject*) {
  configurarAbaAtiva();
}

void TF_eDoc_Nativo::configurarAbaAtiva() {
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TabSheetRomaneio) {
    for (TSpeedButton* b :
         {btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
      b->SetVisible(true);
    btnEncerra->SetVisible(false);
    BtnCertificados->SetVisible(false);
    LblDanfeDacte->SetCaption("DANFE");
    LblDanfeDacte->SetLeft(273);
    // The print buttons follow the label: preview under it, print 5 pixels to its right.
    btnPreview->SetLeft(LblDanfeDacte->Left());
    btnImprime->SetLeft(btnPreview->Visible() ? btnPreview->Left() + btnPreview->Width() + 5
                                              : btnPreview->Left());
    setarParametrosEDoc();
    carregarModosNFe();
    comboModo->SetItemIndex(0);
    GroupBoxMotivoContingencia->SetVisible(spdNFe->ModoOperacao !=
                                           edockit::TModoOperacao::moNormal);
  } else if (aba == TabSheetViagem) {
    // The trips of the tab are those put under their key when the window was opened.
    if (Q_Viagem->Active()) {
      Q_Viagem->Close();
      Q_Viagem->Open();
    }
    if (!Q_Viagem->Active() || Q_Viagem->IsEmpty()) return;
    for (TSpeedButton* b : {btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados})
      b->SetVisible(false);
    for (TSpeedButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza})
      b->SetVisible(true);
    LblDanfeDacte->SetCaption("DACTE");
    LblDanfeDacte->SetLeft(273);
    btnPreview->SetLeft(LblDanfeDacte->Left());
    btnImprime->SetLeft(btnPreview->Left() + btnPreview->Width() + 5);
    setarParametrosEDoc(Campo(Q_Viagem, "CNPJ"));
    carregarModosCTe();
    comboModo->SetItemIndex(0);
    GroupBoxMotivoContingencia->SetVisible(spdCTe->ModoOperacao !=
                                           edockit::TModoOperacao::moNormal);
  } else if (aba == TabSheetMDFe) {
    Q_MDFe->Close();
    Q_MDFe->Open();
    configurarAbaMDFe();
    btnPreview->SetVisible(false);
    posicionarBotoesImpressao();
    if (Q_MDFe->IsEmpty()) return;
    setarParametrosEDoc(Campo(Q_MDFe, "EMITENTE_CNPJ"));
    carregarMotivosContingencia(Campo(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
    carregarModosMDFe();
    comboModo->SetItemIndex(0);
    GroupBoxMotivoContingencia->SetVisible(spdMDFe->ModoOperacao !=
                                           edockit::TModoOperacao::moNormal);
  }
}

void TF_eDoc_Nativo::blocoStatusKit() {
  carregarModosNFe();
  comboModo->SetItemIndex(comboModo->Items()->IndexOf("Normal"));
  verificarStatusServico();
  GroupBoxMotivoContingencia->SetVisible(spdNFe->ModoOperacao != edockit::TModoOperacao::moNormal);
  lblAmbiente->SetCaption(spdNFe->Ambiente == edockit::TAmbiente::akProducao ? "Produção"
                                                                             : "Homologação");
}

void TF_eDoc_Nativo::atualizarStatusServicoNFe() {
  verificarStatusServico();
}

void TF_eDoc_Nativo::trocarModoKit(const std::string& nomeModo,
                                   const std::function<TTrocaModo()>& troca) {
  try {
    const TTrocaModo t = troca();
    GroupBoxMotivoContingencia->SetVisible(t.mostraMotivo);
    if (t.contingencia)
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + nomeModo +
                     "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    else
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK});
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                           "Progresso!\r") +
                   e.what(),
               mtError, {mbOK});
  }
}

void TF_eDoc_Nativo::alterarModoNFe(const std::string& nomeModo) {
  using edockit::TModoOperacao;
  trocarModoKit(nomeModo, [&] {
    const std::string modo = rtl::UpperCase(nomeModo);
    if (modo == "NORMAL") {
      spdNFe->ModoOperacao = TModoOperacao::moNormal;
      ComboBoxMotivoContingencia->SetItemIndex(-1);
    } else if (modo == "EPEC") {
      spdNFe->ModoOperacao = TModoOperacao::moEPEC;
    } else if (modo == "SVC-AN") {
      spdNFe->ModoOperacao = TModoOperacao::moSVCAN;
    } else if (modo == "SVC-RS") {
      spdNFe->ModoOperacao = TModoOperacao::moSVCRS;
    }
    const bool contingencia = spdNFe->ModoOperacao != TModoOperacao::moNormal;
    return TTrocaModo{contingencia, contingencia};
  });
}

void TF_eDoc_Nativo::VerificaVencimentoCertificado(const std::string& tipo) {
  lblInfoCertificado->SetCaption("");
  TFont fonteData = lblInfoDataCertificado->Font();
  fonteData.Color = clWindowText;
  lblInfoDataCertificado->SetFont(fonteData);
  try {
    rtl::TDateTime vencimento;
    if (tipo == "cte")
      vencimento = spdCTe->VencimentoCertificado();
    else if (tipo == "mdfe")
      vencimento = spdMDFe->VencimentoCertificado();
    else if (tipo == "nfe")
      vencimento = spdNFe->VencimentoCertificado();
    else {
      lblInfoCertificado->SetCaption("Data de Validade do Certificado não encontrada!");
      return;
    }
    mostrarVencimentoCertificado(rtl::FormatDateTime("dd/mm/yyyy", vencimento),
                                 rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vencimento));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Não foi possível localizar o certificado digital. Favor verifique o "
                           "parâmetro \"caminho do certificado\"!\n") +
                   e.what(),
               mtError, {mbOK});
  }
}
