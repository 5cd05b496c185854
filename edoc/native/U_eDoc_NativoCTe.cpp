// The in-process window's CT-e and trips: the kit's CT-e component converts, signs and sends
// each freight bill on its own, resolves those left in processing, and answers the service
// status of the normal and contingency servers; the mode list is the kit's six modes.
#include <string>
#include <vector>

#include "edoc/manager/BlocosEdoc.h"
#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using edockit::TModoOperacao;

namespace {

constexpr const char* kStatusEmOperacaoCTe = "Serviço em operação";
constexpr const char* kStatusFalhouCTe = "Não foi possível verificar o status do serviço";

// A component's mode put back when the check that changed it ends, however it ends.
template <class C>
struct RestauraModo {
  C& componente;
  TModoOperacao modo;
  ~RestauraModo() { componente.ModoOperacao = modo; }
};

// One status call: the label shows the authority's answer, or that none could be read.
template <class F>
std::string StatusNoRotulo(TLabel* rotulo, F&& consulta) {
  try {
    TRetornoManager r;
    LerRetornoStatusServico(consulta(), r);
    rotulo->SetCaption(r.situacao == "107" ? kStatusEmOperacaoCTe : r.descricaoRetorno);
    return r.situacao;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    rotulo->SetCaption(kStatusFalhouCTe);
    return {};
  }
}

}  // namespace

TGeradorTX2CTe& TF_eDoc_Nativo::geradorCTe() {
  if (!geradorTX2CTeKit_) {
    geradorTX2CTeKit_ = std::make_unique<TGeradorTX2CTe>(Database1());
    geradorTX2CTeKit_->Log = [this](const std::string& t, TColor c) { exibirLog(t, c); };
  }
  return *geradorTX2CTeKit_;
}

// ------------------------------------------------------------------ entry points

void TF_eDoc_Nativo::prepararAbaCTe(TTabSheet* aba) {
  for (TTabSheet* t : {TabSheetMDFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio,
                       TabSheetNFe, TabSheetViagem, TabSheetCTe})
    t->SetTabVisible(t == aba);
  PageControl1->SetActivePage(aba);
  for (TControl* c : std::initializer_list<TControl*>{btnExportaRomaneioExcel, BtnCertificados,
                                                      btnTermoCompromisso, btnComprovante})
    c->SetVisible(false);
  Panel4->SetVisible(true);
  btnDocumentos->SetVisible(true);
  LblDanfeDacte->SetCaption("DACTE");
}

void TF_eDoc_Nativo::prepararKitCTe(data::TQuery& lista) {
  setarParametrosEDoc(edoc::CampoTexto(lista, "CNPJ"));
  VerificaVencimentoCertificado("cte");
  carregarMotivosContingencia(
      Q_Parametros->Active() ? edoc::CampoTexto(*Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA") : "");
  carregarModosCTe();
  comboModo->SetItemIndex(0);
  verificarStatusServicoCTe();
  GroupBoxMotivoContingencia->SetVisible(spdCTe->ModoOperacao != TModoOperacao::moNormal);
  lblAmbiente->SetCaption(spdCTe->Ambiente == edockit::TAmbiente::akProducao ? "Produção"
                                                                             : "Homologação");
}

void TF_eDoc_Nativo::gerenciarCTe() {
  prepararAbaCTe(TabSheetCTe);
  Q_Cte->Close();
  Q_Cte->Open();
  if (Q_Cte->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  prepararKitCTe(*Q_Cte);
  ShowModal();
}

void TF_eDoc_Nativo::gerenciarViagem() {
  prepararAbaCTe(TabSheetViagem);
  Q_Viagem->Close();
  Q_Viagem->Open();
  if (Q_Viagem->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  prepararKitCTe(*Q_Viagem);
  const std::string viagem = edoc::CampoTexto(*Q_Viagem, "ID_CTE_VIAGEM");
  if (!viagem.empty()) verificaViagemRomaneio(0, rtl::StrToFloat(viagem));
  ShowModal();
}

// ------------------------------------------------------------------ modes and status

void TF_eDoc_Nativo::carregarModosCTe() {
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->Items()->Add("FS-DA");
  if (EstadoNaLista(spdCTe->UF, kEstadosSvcSpCTe)) {
    comboModo->Items()->Add("SVC-SP");
    Label22->SetCaption("Situação SVC-SP");
  } else if (EstadoNaLista(spdCTe->UF, kEstadosSvcRsCTe)) {
    comboModo->Items()->Add("SVC-RS");
    Label22->SetCaption("Situação SVC-RS");
  }
  comboModo->Items()->Add("EPEC");
  comboModo->Items()->Add("NFF");
  if (!vPermiteContigenciaFSDA) desabilitarItemModo(comboModo, 1, true);
}

void TF_eDoc_Nativo::verificarStatusServicoCTe() {
  RestauraModo<edockit::TspdCTe> restaura{*spdCTe, spdCTe->ModoOperacao};
  spdCTe->ModoOperacao = TModoOperacao::moNormal;
  StatusNoRotulo(lblSefaz, [this] { return spdCTe->StatusDoServico(); });
  // The contingency server is asked whatever the normal one answered.
  if (EstadoNaLista(spdCTe->UF, kEstadosSvcSpCTe)) {
    spdCTe->ModoOperacao = TModoOperacao::moSVCSP;
  } else if (EstadoNaLista(spdCTe->UF, kEstadosSvcRsCTe)) {
    spdCTe->ModoOperacao = TModoOperacao::moSVCRS;
  } else {
    lblScan->SetCaption("UF não possui servidor de SCAN");
    restaura.modo = TModoOperacao::moNormal;
    return;
  }
  StatusNoRotulo(lblScan, [this] { return spdCTe->StatusDoServico(); });
}

void TF_eDoc_Nativo::verificarStatusServicoMDFe() {
  RestauraModo<edockit::TspdMDFe> restaura{*spdMDFe, spdMDFe->ModoOperacao};
  spdMDFe->ModoOperacao = TModoOperacao::moNormal;
  StatusNoRotulo(lblSefaz, [this] { return spdMDFe->StatusDoServicoMDFe(); });
  spdMDFe->ModoOperacao = TModoOperacao::moContingencia;
  StatusNoRotulo(lblScan, [this] { return spdMDFe->StatusDoServicoMDFe(); });
}

void TF_eDoc_Nativo::retornaFormaEmissaoCTe(TFormaEmissao& forma) const {
  if (comboModo->ItemIndex() < 0) return;
  static const struct {
    const char* entrada;
    std::int16_t codigo;
  } kFormas[] = {{"Normal", 1}, {"FS-DA", 5}, {"SVC-RS", 7},
                 {"SVC-SP", 8}, {"EPEC", 2},  {"NFF", 3}};
  const std::string texto = comboModo->Items()->Get(comboModo->ItemIndex());
  for (const auto& f : kFormas)
    if (texto == f.entrada) {
      forma.codigo = f.codigo;
      forma.descricao = f.entrada;
    }
}

TFormaEmissao TF_eDoc_Nativo::formaEmissaoSelecionadaCTe() const {
  TFormaEmissao forma;
  retornaFormaEmissaoCTe(forma);
  forma.MotivoContingencia = justificativaContingencia();
  return forma;
}

void TF_eDoc_Nativo::alterarModoCTe() {
  alterarModoCTe(formaEmissaoSelecionadaCTe().descricao);
}

void TF_eDoc_Nativo::alterarModoCTe(const std::string& nomeModo) {
  trocarModoKit(nomeModo, [&] {
    static const struct {
      const char* nome;
      TModoOperacao modo;
    } kModos[] = {{"NORMAL", TModoOperacao::moNormal}, {"FS-DA", TModoOperacao::moFSDA},
                  {"SVC-SP", TModoOperacao::moSVCSP},  {"SVC-RS", TModoOperacao::moSVCRS},
                  {"EPEC", TModoOperacao::moEPEC},     {"NFF", TModoOperacao::moNFF}};
    const std::string nome = rtl::UpperCase(nomeModo);
    for (const auto& m : kModos)
      if (nome == m.nome) spdCTe->ModoOperacao = m.modo;
    const TModoOperacao modo = spdCTe->ModoOperacao;
    if (modo == TModoOperacao::moNormal) ComboBoxMotivoContingencia->SetItemIndex(-1);
    // FS-DA asks its reason in the send's own check.
    return TTrocaModo{modo != TModoOperacao::moNormal,
                      modo != TModoOperacao::moNormal && modo != TModoOperacao::moFSDA};
  });
}

void TF_eDoc_Nativo::atualizarStatusServicoCTe() {
  consultarStatusCTe();
}

void TF_eDoc_Nativo::consultarStatusCTe() {
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    verificarStatusServicoCTe();
    // With an expired certificate the button stays off: asking again would not help.
    if (DataServidor() <= spdCTe->VencimentoCertificado()) {
      TimerAtualizaStatus->SetInterval(180000);
      TimerAtualizaStatus->SetEnabled(true);
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw rtl::Exception(e.what());
  }
}

// ------------------------------------------------------------------ send

void TF_eDoc_Nativo::enviarCTeFacade() {
  gerenciaEnvioCTe(selecionarCTe());
}

void TF_eDoc_Nativo::gerenciaEnvioCTe(data::TQuery* selecao) {
  if (!verificaSelecaoCTe("E")) return;
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  try {
    RichProgresso->Clear();
    TRetornoManager retorno;
    enviarCTe(selecao, retorno);
    exibirLog("", clBlack);
    finalizarProcessamentoCTe(selecionarCTe(), false);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::gerarCTe(TCTe& cte) {
  geradorCTe().gerarCTe(cte);
  gravarTX2CTe(cte);
}

void TF_eDoc_Nativo::enviarCTe(data::TQuery* selecao, TRetornoManager& retorno) {
  TcxGridDBTableView* grade =
      PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
  std::vector<std::string> numeros;
  {
    data::TDataSet* lista = grade->DataSource() ? grade->DataSource()->DataSet() : nullptr;
    if (lista && lista->Active())
      for (int rec : grade->VisibleRecords()) {
        data::TRowPeek peek(*lista, rec);
        numeros.push_back(edoc::CampoTexto(*lista, "NUMERO_DOCUMENTO"));
      }
  }
  const std::string forma = formaEmissaoSelecionadaCTe().descricao;
  for (const std::string& numero : numeros) {
    if (!selecao->Locate("NUMERO_DOCUMENTO", rtl::Variant(numero))) continue;
    TCTe cte;
    cte.id_cte = static_cast<std::int32_t>(selecao->FieldByName("ID_CTE")->AsInteger());
    cte.chave_acesso = rtl::Trim(edoc::CampoTexto(*selecao, "CHAVE_ACESSO"));
    // A CT-e that fails its data check is not handed to the kit at all.
    if (!geradorCTe().validarTagsCTe(cte.chave_acesso, cte.id_cte)) {
      exibirLog("CTe " + numero + " não enviado: corrija os dados e envie novamente.", clRed);
      continue;
    }
    // Another clerk may have sent or changed it since it was chosen: it goes to processing
    // only from typing, in the statement that moves it.
    if (!reservarCTeEnvio(cte.id_cte)) {
      exibirLog("CTe " + numero + " não enviado: outro usuário o alterou enquanto isso.", clRed);
      continue;
    }
    setarFormaEmissaoCTe(cte);
    gerarCTe(cte);
    std::string texto = "Formato=tx2\r\n";
    for (const std::string& l : cte.CTe) texto += l + "\r\n";
    exibirLog("CTe " + numero + " enviado a SEFAZ.", clBlack);
    exibirLog("CTe " + numero + " aguardando retorno da SEFAZ", clBlack);
    std::string resposta;
    TRetornoManager lido;
    try {
      resposta =
          spdCTe->EnviarCTSincrono(spdCTe->AssinarCT(spdCTe->GerarXMLporTX2(texto)));
      validaException(resposta);
      LerRetornoRecibo(resposta, lido);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // The run ends here; the CT-e stays in processing until a resolve settles it.
      throw rtl::Exception("CTe " + numero + ": " + e.what() +
                           "\rO CTe ficou em processamento: utilize o botão resolver.");
    }
    if (rtl::Trim(lido.chaveAcesso).empty()) lido.chaveAcesso = cte.chave_acesso;
    try {
      if (lido.chaveAcesso == cte.chave_acesso) {
        const std::string xml =
            LeArquivoKit(spdCTe->DiretorioXmlTomadorServico(), cte.chave_acesso + "-cte.xml");
        if (!xml.empty()) {
          rtl::TStringList linhas;
          linhas.SetText(xml);
          setarXMLCTe(linhas, cte.id_cte);
          lido.XML.Clear();
          lido.XML.SetText(xml);
        }
      }
      TRetornoManager resultado;
      tratarRetornoNFe(cte.id_cte, lido, resultado, forma);
      atualizarSituacaoCTe(resultado, false);
      exibirRetornoCTe(resultado);
      exibirLog("", clBlack);
      retorno = resultado;
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception& e) {
      exibirLog(e.what(), clRed);
    }
  }
  // The payers of what was authorised get their e-mail at once, silently. The clerk's choice
  // is the one sent: the grid's ticks now follow the new states.
  gerenciaReenvioEmailsCte(selecao, true);
}

void TF_eDoc_Nativo::setarXMLCTe(const rtl::TStringList& xml, double idCte) {
  const std::string texto = xml.Text();
  if (texto.empty()) return;
  try {
    data::TQuery q(&Database1());
    q.SetSQLText("update ZELTA_FIS.CTE set ARQUIVO_CTE = :xml where ID_CTE = :id_cte");
    q.ParamByName("xml")->SetAsMemo(texto);
    q.ParamByName("id_cte")->SetAsFloat(idCte);
    q.ExecSQL();
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar o XML no CTe!\r") + e.what());
  }
}

// ------------------------------------------------------------------ answers and resolve

void TF_eDoc_Nativo::consultarCTe(const std::string& chave, TRetornoManager& retorno,
                                  double idCte) {
  const std::string resposta = spdCTe->ConsultarCT(chave);
  TRetornoManager r;
  try {
    LerRetornoSefaz(resposta, r);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    if (resposta.find("cStat") == std::string::npos) throw;
    std::string cStat;
    ExtraiTextoEntre(resposta, "<cStat", "</cStat", cStat);
    RetornaSituacaoCStat(static_cast<int>(rtl::StrToIntDef(cStat, 0)), r.situacao);
    r.codigoRetorno = cStat;
    ExtraiTextoEntre(resposta, "<nProt", "</nProt", r.protocolo);
    ExtraiTextoEntre(resposta, "<chCTe", "</chCTe", r.chaveAcesso);
    ExtraiTextoEntre(resposta, "<xMotivo", "</xMotivo", r.descricaoSituacao);
  }
  if (rtl::Trim(r.chaveAcesso).empty()) r.chaveAcesso = chave;
  converterRetornoNFe(r, retorno, idCte);
}

void TF_eDoc_Nativo::atualizarSituacaoCTe(const TRetornoManager& r, bool digitacao) {
  const double id = r.id_documento;
  if (r.situacao == "A")
    setarSituacaoCTeAutorizado(r);
  else if (r.situacao == "G")
    setarSituacaoCTeDenegado(id);
  else if (r.situacao == "C")
    setarSituacaoCTeCancelado(r.chaveAcesso, "R", r.dataCancelamento, r.xmlDestinatario, id);
  else if (r.situacao == "P")
    setarSituacaoCTeProcessamento(id);
  else if (r.situacao == "D" && digitacao)
    setarSituacaoCTeDigitacao(id);
}

void TF_eDoc_Nativo::setarSituacaoCTeCancelado(const std::string&, const std::string& origem,
                                               const std::string& dataCancelamento,
                                               const std::string& xml, double idCte) {
  const std::string data = rtl::Trim(dataCancelamento);
  BlocoReplicado(
      "UPDATE ZELTA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = NVL(:XML, XML_CANCELAMENTO),"
      " DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS') WHERE ID_CTE = :ID",
      {{"XML", xml.empty() ? rtl::Variant() : rtl::Variant(xml)},
       {"DATA", data.empty() ? rtl::Variant() : rtl::Variant(data)},
       {"ID", idCte}},
      "Problemas ao setar a CTe Cancelado");
  if (origem == "R")
    BlocoComCommit("ZELTA_FIS.PKG_CTE.CANCELAR_CTE(:ID, SYSDATE, 'C')", {{"ID", idCte}},
                   "Problemas ao setar a CTe Cancelado");
}

void TF_eDoc_Nativo::resolverCTeFacade() {
  gerenciaResolucaoCTe(selecionarCTe());
}

void TF_eDoc_Nativo::gerenciaResolucaoCTe(data::TQuery* selecao) {
  const std::vector<double> processados = IdsSelecao(*selecao, "ID_CTE");
  try {
    RichProgresso->Clear();
    if (formaEmissaoSelecionadaCTe().codigo != 1) {
      MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning,
                 {mbOK});
      return;
    }
    if (!verificaSelecaoCTe("R")) return;
    std::vector<std::pair<double, std::string>> ctes;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      ctes.emplace_back(selecao->FieldByName("ID_CTE")->AsFloat(),
                        rtl::Trim(edoc::CampoTexto(*selecao, "CHAVE_ACESSO")));
    for (const auto& [id, chave] : ctes) {
      TRetornoManager r;
      resolverCTe(id, chave, r);
      exibirLog("", clBlack);
    }
    finalizarProcessamentoCTe(selecionarCTe(), false);
  } catch (const rtl::EAbort&) {
    reselecionarCTe(processados);
  } catch (const rtl::Exception& e) {
    reselecionarCTe(processados);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc_Nativo::resolverCTe(double idCte, const std::string& chave,
                                 TRetornoManager& retorno) {
  try {
    exibirLog("Consultando CTe ...", clBlack);
    TRetornoManager r;
    consultarCTe(chave, r, idCte);
    const std::string s = rtl::UpperCase(rtl::Trim(r.situacao));
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo CTe...", clBlack);
      TRetornoManager consulta = r;
      consulta.situacao = consulta.codigoRetorno;
      consulta.descricaoSituacao = r.descricaoRetorno;
      consulta.XML.SetText(r.xmlDestinatario);
      tratarRetornoNFe(idCte, consulta, r, "");
    } else if (r.descricaoRetorno.empty()) {
      r.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoCTe(r, true);
    exibirRetornoCTe(r);
    retorno = r;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}
