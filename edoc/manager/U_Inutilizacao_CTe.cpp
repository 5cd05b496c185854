#include "edoc/manager/U_Inutilizacao_CTe.h"

#include "edoc/manager/U_Inutilizacao_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kTransportadoras =
    "SELECT E.CODIGO_ENTIDADE \"Emitente\", E.NOME \"Razão Social\", E.ID_ENTIDADE, E.CPF_CNPJ\n"
    "  FROM ZELTA_VEN.ENTIDADE E\n"
    " WHERE EXISTS (SELECT 1 FROM ZELTA_VEN.TRANSPORTADORA T\n"
    "                WHERE T.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "                  AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)\n";

}  // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Inutilizacao_CTe");
  SetCaption("Inutilização CTe");
  SetBorderStyle(bsSingle);
  SetClientWidth(760);
  SetClientHeight(440);
  B_Grava =
      NovoBotaoFerramenta(this, ToolBar1, "B_Grava", "&Inutilizar", "Inutiliza faixa de numeração");
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  B_Grava->SetLeft(0);  // before "&Sair"

  controles::Rotulo(this, this, "Empresa", 12, 48, 100);
  cbEmpresa = new TComboBox(this);
  cbEmpresa->SetName("cbEmpresa");
  cbEmpresa->SetParent(this);
  cbEmpresa->SetStyle(csDropDownList);
  cbEmpresa->SetBounds(12, 66, 330, 22);
  cbEmpresa->OnChange = [this](TObject* s) { cbEmpresaChange(s); };
  controles::Rotulo(this, this, "Emitente", 354, 48, 100);
  edtEmitente = controles::Campo(this, this, "edtEmitente", 354, 66, 80);
  edtEmitente->OnExit = [this](TObject* s) { edtEmitenteExit(s); };
  edtEmitente->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) btnPesquisaEmitenteClick(nullptr);
  };
  btnPesquisaEmitente = new TSpeedButton(this);
  btnPesquisaEmitente->SetName("btnPesquisaEmitente");
  btnPesquisaEmitente->SetParent(this);
  btnPesquisaEmitente->SetCaption("...");
  btnPesquisaEmitente->SetBounds(438, 66, 24, 22);
  btnPesquisaEmitente->OnClick = [this](TObject* s) { btnPesquisaEmitenteClick(s); };
  lblNomeEmitente = controles::Rotulo(this, this, "", 470, 70, 280);

  controles::Rotulo(this, this, "Série", 12, 96, 60);
  edtSerie = controles::Campo(this, this, "edtSerie", 12, 114, 60);
  edtSerie->SetMaxLength(3);
  controles::Rotulo(this, this, "Faixa Inicial", 84, 96, 100);
  edtFaixaInicial = controles::Campo(this, this, "edtFaixaInicial", 84, 114, 100);
  controles::Rotulo(this, this, "Faixa Final", 196, 96, 100);
  edtFaixaFinal = controles::Campo(this, this, "edtFaixaFinal", 196, 114, 100);
  controles::Rotulo(this, this, "Motivo", 308, 96, 100);
  edtMotivo = controles::Campo(this, this, "edtMotivo", 308, 114, 440);
  edtMotivo->SetMaxLength(60);

  Q_Inutilizacao = Own<data::TQuery>(this, "Q_Inutilizacao", "TQuery", &Database1());
  DS_Inutilizacao = Own<data::TDataSource>(this, "DS_Inutilizacao", "TDataSource");
  DS_Inutilizacao->SetDataSet(Q_Inutilizacao);
  grdInutilizacoes = new TDBGrid(this);
  grdInutilizacoes->SetName("grdInutilizacoes");
  grdInutilizacoes->SetParent(this);
  grdInutilizacoes->SetBounds(12, 148, 736, 280);
  grdInutilizacoes->SetReadOnly(true);
  grdInutilizacoes->SetDataSource(DS_Inutilizacao);
  grdInutilizacoes->AddColumn("SERIE", "Série", 45);
  grdInutilizacoes->AddColumn("NUMERO_INICIAL", "Faixa Inicial", 80);
  grdInutilizacoes->AddColumn("NUMERO_FINAL", "Faixa Final", 80);
  grdInutilizacoes->AddColumn("MOTIVO", "Motivo", 255);
  grdInutilizacoes->AddColumn("DATA_CRIACAO", "Data", 80);
  grdInutilizacoes->AddColumn("NUMERO_PROTOCOLO", "Protocolo", 110);
  grdInutilizacoes->AddColumn("USUARIO_CRIACAO", "Usuário", 70);
}

double TF_Inutilizacao_CTe::empresaEscolhida() const {
  const int i = cbEmpresa->ItemIndex();
  return i < 0 ? 0 : static_cast<double>(cbEmpresa->ItemData(i));
}

void TF_Inutilizacao_CTe::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  cbEmpresa->Items()->Clear();
  const rtl::Variant atual = EmpresaAtual();
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(CODIGO_EMPRESA), 2, '0') || ') ' ||\n"
        "       RAZAO_SOCIAL NOME\n"
        "  FROM ZELTA_FIS.EMPRESA ORDER BY 2");
    for (q.Open(); !q.Eof(); q.Next()) {
      cbEmpresa->Items()->Add(q.FieldByName("NOME")->AsString());
      const int i = cbEmpresa->Items()->Count() - 1;
      cbEmpresa->SetItemData(
          i, static_cast<std::intptr_t>(q.FieldByName("CODIGO_EMPRESA")->AsInteger()));
      if (!atual.IsNull() && q.FieldByName("CODIGO_EMPRESA")->AsInteger() == atual.AsInteger())
        cbEmpresa->SetItemIndex(i);
    }
  }
  if (vEmitente > 0) {
    edtEmitente->SetText(rtl::FloatToStr(vEmitente));
    edtEmitenteExit(edtEmitente);
    if (edtSerie->CanFocus()) edtSerie->SetFocus();
  } else {
    setarEmitenteDefault();
  }
  atualizaGrid();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault() {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string(kTransportadoras) +
               "   AND E.CPF_CNPJ = (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = "
               ":EMPRESA)");
  q.ParamByName("EMPRESA")->SetAsFloat(empresaEscolhida());
  q.Open();
  if (q.IsEmpty()) {
    transportadoraEmpresa_ = 0;
    return;
  }
  transportadoraEmpresa_ = q.FieldByName("ID_ENTIDADE")->AsFloat();
  emitente_ = transportadoraEmpresa_;
  if (rtl::StrToFloatDef(rtl::Trim(edtEmitente->Text()), 0) == 0)
    edtEmitente->SetText(q.FieldByName("Emitente")->AsString());
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::cbEmpresaChange(TObject*) {
  atualizaGrid();
  setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::edtEmitenteExit(TObject*) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string(kTransportadoras) + "   AND E.CODIGO_ENTIDADE = :CODIGO");
  q.ParamByName("CODIGO")->SetAsFloat(rtl::StrToFloatDef(rtl::Trim(edtEmitente->Text()), -1));
  q.Open();
  lblNomeEmitente->SetCaption(q.IsEmpty() ? "" : q.FieldByName("Razão Social")->AsString());
  emitente_ = q.IsEmpty() ? 0 : q.FieldByName("ID_ENTIDADE")->AsFloat();
  atualizaGrid();
}

void TF_Inutilizacao_CTe::btnPesquisaEmitenteClick(TObject*) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant v = F_PesquisaGlobal5->Open("SELECT \"Emitente\", \"Razão Social\" FROM (" +
                                                     std::string(kTransportadoras) + ") ORDER BY 2",
                                                 1, 1, 3, pgWordSearch, "");
  if (v.IsNull()) return;
  edtEmitente->SetText(v.AsString());
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::atualizaGrid() {
  Q_Inutilizacao->Close();
  Q_Inutilizacao->SetSQLText(
      "SELECT SERIE, NUMERO_INICIAL, NUMERO_FINAL, SUBSTR(MOTIVO, 1, 250) MOTIVO, DATA_CRIACAO,\n"
      "       NUMERO_PROTOCOLO, USUARIO_CRIACAO\n"
      "  FROM ZELTA_FIS.CTE_INUTILIZACAO\n"
      " WHERE ID_ENTIDADE_EMIT = :EMITENTE AND NUMERO_PROTOCOLO IS NOT NULL\n"
      " ORDER BY DATA_CRIACAO DESC, ID_CTE_INUTILIZACAO DESC");
  Q_Inutilizacao->ParamByName("EMITENTE")->SetAsFloat(emitente_);
  Q_Inutilizacao->Open();
}

void TF_Inutilizacao_CTe::B_GravaClick(TObject*) {
  if (MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  inutiliza();
}

void TF_Inutilizacao_CTe::inutiliza() {
  const std::string inicial = rtl::Trim(edtFaixaInicial->Text());
  const std::string final = rtl::Trim(edtFaixaFinal->Text());
  const std::string serie = rtl::Trim(edtSerie->Text());
  const std::string motivo = edtMotivo->Text();
  RecusaFaixaInvalida(inicial, final, serie, motivo, emitente_ == 0);
  try {
    inutilizarFaixaCTe(inicial, final, serie, motivo);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& ex) {
    throw rtl::Exception(std::string("Problemas ao Inutilizar numeração!\r") + ex.what());
  }
}

void TF_Inutilizacao_CTe::inutilizarFaixaCTe(const std::string& inicial, const std::string& final,
                                             const std::string& serie,
                                             const std::string& justificativa) {
  const double empresa = empresaEscolhida();
  data::TQuery p(&Database1());
  p.SetSQLText(
      "SELECT TO_NUMBER(TO_CHAR(SYSDATE, 'YY')) ANO, P.MENSAGEIRO, P.EDOC_USUARIO,\n"
      "       P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_DELIMITADOR,\n"
      "       NVL(P.EDOC_HTTPS,0) EDOC_HTTPS,\n"
      "       (SELECT E.CPF_CNPJ FROM ZELTA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :EMITENTE) CNPJ\n"
      "  FROM ZELTA_NFE.PARAMETROS P\n"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA");
  p.ParamByName("EMITENTE")->SetAsFloat(emitente_);
  p.ParamByName("EMPRESA")->SetAsFloat(empresa);
  p.Open();
  if (p.IsEmpty()) {
    MessageDlg("Parâmetros não cadastrados para empresa " + rtl::FloatToStr(empresa) +
                   "! Por Favor verifique!",
               mtError, {mbOK});
    rtl::Abort();
  }
  if (p.FieldByName("MENSAGEIRO")->AsString() != "M") {
    MessageDlg(
        "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de "
        "produção o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma "
        "Técnica 2023.001",
        mtError, {mbOK});
    rtl::Abort();
  }
  try {
    ExigeSessaoSemPendencias();
    const std::string cnpj = ApenasDigitos(p.FieldByName("CNPJ")->AsString());
    manager_.Configura(ParametrosManager(p), cnpj);
    if (!manager_.Configurada()) rtl::Abort();
    ServerURL = manager_.ServerURL();
    const TCamposFormulario campos = {{"Ano", p.FieldByName("ANO")->AsString()},
                                      {"cnpj", cnpj},
                                      {"Serie", serie},
                                      {"CTIni", inicial},
                                      {"CTFin", final},
                                      {"Justificativa", justificativa}};
    std::string arquivo;
    for (const auto& [nome, valor] : campos) arquivo += nome + "=" + valor + "\r\n";
    TCamposFormulario corpo = campos;
    corpo.emplace_back("arquivo", arquivo);
    const std::string resposta =
        manager_.Post(ServerURL + "/ManagerAPIWeb/cte/inutiliza", corpo, TCodificacaoCorpo::V);
    validaException(resposta);
    validaRetornoInutilizacao(resposta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao inutilizar faixa de numeração!\r") + e.what(), mtError,
               {mbOK});
  }
}

void TF_Inutilizacao_CTe::validaException(const std::string& retorno) {
  ValidaExceptionInutilizacao(retorno);
}

void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const std::string& retorno) {
  std::string protocolo, resto;
  LeRetornoInutilizacao(retorno, protocolo, resto);
  // After the protocol comes the answer's code, then its text.
  const size_t branco = resto.find(' ');
  const std::string texto = branco == std::string::npos ? std::string() : resto.substr(branco + 1);
  protocolo_ = protocolo;
  retorno_ = texto;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL,\n"
      "       NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA,\n"
      "       NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT)\n"
      "VALUES (ZELTA_FIS.SQ_CTE_INUTILIZACAO.NEXTVAL, :SERIE, :INICIAL, :FINAL, SYSDATE,\n"
      "        :USUARIO, :MOTIVO, :EMPRESA, :PROTOCOLO, :EMITENTE)");
  q.ParamByName("SERIE")->SetAsString(rtl::Trim(edtSerie->Text()));
  q.ParamByName("INICIAL")->SetAsFloat(rtl::StrToFloat(rtl::Trim(edtFaixaInicial->Text())));
  q.ParamByName("FINAL")->SetAsFloat(rtl::StrToFloat(rtl::Trim(edtFaixaFinal->Text())));
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("MOTIVO")->SetAsString(edtMotivo->Text());
  // A company without a carrier of its own records the range without company.
  q.ParamByName("EMPRESA")->SetValue(transportadoraEmpresa_ > 0 ? rtl::Variant(empresaEscolhida())
                                                                : rtl::Variant());
  q.ParamByName("PROTOCOLO")->SetAsString(protocolo);
  q.ParamByName("EMITENTE")->SetAsFloat(emitente_);
  q.ExecSQL();
  MessageDlg(texto, mtInformation, {mbOK});
  for (TEdit* e : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo}) e->SetText("");
  atualizaGrid();
}
