#include "edoc/manager/U_Inutilizacao_eDoc.h"

#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

void RecusaFaixaInvalida(const std::string& inicial, const std::string& final,
                         const std::string& serie, const std::string& motivo, bool semEmitente) {
  auto recusa = [](const std::string& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    rtl::Abort();
  };
  if (inicial.empty()) recusa("O Campo faixa inicial deve ser preenchido!", mtError);
  if (final.empty()) recusa("O Campo faixa final deve ser preenchido!", mtError);
  if (serie.empty()) recusa("O Campo Série deve ser preenchido!", mtError);
  if (semEmitente) recusa("O Emitente deve ser preenchido!", mtError);
  if (rtl::StrToFloatDef(final, 0) < rtl::StrToFloatDef(inicial, 0))
    recusa("O campo faixa inicial não pode ser maior que o campo faixa final!", mtWarning);
  if (rtl::Length(rtl::Trim(motivo)) < 15)
    recusa("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", mtError);
}

void ValidaExceptionInutilizacao(const std::string& retorno) {
  if (retorno.find("|102|") != std::string::npos &&
      retorno.find("EXCEPTION") == std::string::npos &&
      rtl::UpperCase(retorno).find("REJEICAO") == std::string::npos)
    return;
  size_t p = retorno.find(',');
  if (p != std::string::npos) p = retorno.find(',', p + 1);
  throw rtl::Exception(p == std::string::npos ? retorno : retorno.substr(p + 1));
}

void LeRetornoInutilizacao(const std::string& retorno, std::string& protocolo, std::string& resto) {
  std::string t = rtl::Trim(retorno);
  for (char& c : t)
    if (c == '|' || c == ';') c = ' ';
  const size_t p = t.find(' ');
  protocolo = p == std::string::npos ? t : t.substr(0, p);
  resto = p == std::string::npos ? std::string() : t.substr(p + 1);
}

TParametrosManager ParametrosManager(data::TDataSet& q) {
  TParametrosManager p;
  if (q.IsEmpty()) return p;
  p.Host = q.FieldByName("EDOC_HOST")->Value();
  p.Porta = q.FieldByName("EDOC_PORTA")->Value();
  p.Grupo = q.FieldByName("EDOC_GRUPO")->Value();
  p.Usuario = q.FieldByName("EDOC_USUARIO")->Value();
  p.Senha = q.FieldByName("EDOC_SENHA")->IsNull()
                ? rtl::Variant()
                : rtl::Variant(rtl::SecretFromStore(q.FieldByName("EDOC_SENHA")->AsString()));
  p.Delimitador = q.FieldByName("EDOC_DELIMITADOR")->Value();
  p.Https = q.FieldByName("EDOC_HTTPS")->AsInteger() == 1;
  return p;
}

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Inutilizacao_eDoc");
  SetCaption("Inutilização");
  SetBorderStyle(bsSingle);
  SetClientWidth(760);
  SetClientHeight(400);
  B_Grava =
      NovoBotaoFerramenta(this, ToolBar1, "B_Grava", "&Inutilizar", "Inutiliza faixa de numeração");
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  B_Grava->SetLeft(0);  // before "&Sair"

  controles::Rotulo(this, this, "Série", 12, 48, 60);
  edtSerie = controles::Campo(this, this, "edtSerie", 12, 66, 60);
  edtSerie->SetMaxLength(3);
  controles::Rotulo(this, this, "Faixa Inicial", 84, 48, 100);
  edtFaixaInicial = controles::Campo(this, this, "edtFaixaInicial", 84, 66, 100);
  controles::Rotulo(this, this, "Faixa Final", 196, 48, 100);
  edtFaixaFinal = controles::Campo(this, this, "edtFaixaFinal", 196, 66, 100);
  controles::Rotulo(this, this, "Motivo", 308, 48, 100);
  edtMotivo = controles::Campo(this, this, "edtMotivo", 308, 66, 300);
  edtMotivo->SetMaxLength(60);
  controles::Rotulo(this, this, "Operação", 620, 48, 100);
  cbOperacao = new TComboBox(this);
  cbOperacao->SetName("cbOperacao");
  cbOperacao->SetParent(this);
  cbOperacao->SetStyle(csDropDownList);
  cbOperacao->SetBounds(620, 66, 128, 22);
  cbOperacao->Items()->Add("0 - Entrada");
  cbOperacao->Items()->Add("1 - Saída");
  cbOperacao->SetItemIndex(1);
  // Chosen with the mouse only.
  cbOperacao->OnKeyPress = [](TObject*, char16_t& k) { k = 0; };

  Q_Inutilizacao = Own<data::TQuery>(this, "Q_Inutilizacao", "TQuery", &Database1());
  DS_Inutilizacao = Own<data::TDataSource>(this, "DS_Inutilizacao", "TDataSource");
  DS_Inutilizacao->SetDataSet(Q_Inutilizacao);
  grdInutilizacoes = new TDBGrid(this);
  grdInutilizacoes->SetName("grdInutilizacoes");
  grdInutilizacoes->SetParent(this);
  grdInutilizacoes->SetBounds(12, 100, 736, 288);
  grdInutilizacoes->SetReadOnly(true);
  grdInutilizacoes->SetDataSource(DS_Inutilizacao);
  grdInutilizacoes->AddColumn("SERIE", "Série", 45);
  grdInutilizacoes->AddColumn("NUMERO_INICIAL", "Faixa Inicial", 80);
  grdInutilizacoes->AddColumn("NUMERO_FINAL", "Faixa Final", 80);
  grdInutilizacoes->AddColumn("MOTIVO", "Motivo", 185);
  grdInutilizacoes->AddColumn("DATA_CRIACAO", "Data", 80);
  grdInutilizacoes->AddColumn("NUMERO_PROTOCOLO", "Protocolo", 110);
  grdInutilizacoes->AddColumn("USUARIO_CRIACAO", "Usuário", 70);
  grdInutilizacoes->AddColumn("OPERACAO", "Operação", 70);
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(int pnota_servico_eletronica) {
  nfse_ = pnota_servico_eletronica != 0;
}

void TF_Inutilizacao_eDoc::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const rtl::Variant e = EmpresaAtual();
  empresa_ = e.IsNull() ? 0 : e.AsFloat();
  abreLista();
  limpaEntrada();
}

void TF_Inutilizacao_eDoc::abreLista() {
  Q_Inutilizacao->Close();
  Q_Inutilizacao->SetSQLText(
      std::string(
          "SELECT I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO,\n"
          "       I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO,\n"
          "       CASE I.INDICADOR_OPERACAO WHEN 0 THEN '0 - Entrada' ELSE '1 - Saída' END "
          "OPERACAO\n"
          "  FROM ZELTA_MAT.INUTILIZACAO_NFE I\n"
          " WHERE I.CODIGO_EMPRESA = :EMPRESA AND I.NUMERO_PROTOCOLO IS NOT NULL\n") +
      (nfse_ ? "   AND I.SERIE = (SELECT P.SERIE_NFSE FROM ZELTA_VEN.PARAMETROS P\n"
               "                   WHERE P.CODIGO_EMPRESA = I.CODIGO_EMPRESA)\n"
             : "") +
      " ORDER BY I.DATA_CRIACAO DESC, I.ID_INUTILIZACAO_NFE DESC");
  Q_Inutilizacao->ParamByName("EMPRESA")->SetAsFloat(empresa_);
  Q_Inutilizacao->Open();
}

void TF_Inutilizacao_eDoc::limpaEntrada() {
  for (TEdit* e : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo}) e->SetText("");
}

void TF_Inutilizacao_eDoc::B_GravaClick(TObject*) {
  if (MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza() {
  const std::string inicial = rtl::Trim(edtFaixaInicial->Text());
  const std::string final = rtl::Trim(edtFaixaFinal->Text());
  const std::string serie = rtl::Trim(edtSerie->Text());
  const std::string motivo = edtMotivo->Text();
  RecusaFaixaInvalida(inicial, final, serie, motivo);
  const rtl::Variant e = EmpresaAtual();
  empresa_ = e.IsNull() ? 0 : e.AsFloat();
  try {
    inutilizarFaixa(inicial, final, empresa_, serie, motivo);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& ex) {
    throw rtl::Exception(std::string("Problemas ao Inutilizar numeração!\r") + ex.what());
  }
}

void TF_Inutilizacao_eDoc::inutilizarFaixa(const std::string& inicial, const std::string& final,
                                           double empresa, const std::string& serie,
                                           const std::string& justificativa) {
  try {
    data::TQuery p(&Database1());
    p.SetSQLText(
        "SELECT TO_NUMBER(TO_CHAR(SYSDATE, 'YY')) ANO, P.MENSAGEIRO, P.EDOC_USUARIO,\n"
        "       P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_DELIMITADOR,\n"
        "       NVL(P.EDOC_HTTPS,0) EDOC_HTTPS, E.CNPJ\n"
        "  FROM ZELTA_NFE.PARAMETROS P\n"
        "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA")->SetAsFloat(empresa);
    p.Open();
    if (p.IsEmpty())
      throw rtl::Exception("Parâmetros não cadastrados para empresa " + rtl::FloatToStr(empresa) +
                           "! Por Favor verifique!");
    const std::string mensageiro = p.FieldByName("MENSAGEIRO")->AsString();
    if (!nfse_ && mensageiro != "M") {
      if (!InutilizarNFe)
        throw rtl::Exception("A inutilização de NF-e pelo kit da estação (mensageiro \"" +
                             mensageiro + "\") ainda não está disponível nesta versão.");
      ExigeSessaoSemPendencias();
      std::string ano = p.FieldByName("ANO")->AsString();
      if (ano.size() < 2) ano = std::string(2 - ano.size(), '0') + ano;
      const TRetornoManager r =
          InutilizarNFe(ano, ApenasDigitos(p.FieldByName("CNPJ")->AsString()), "55", serie,
                        inicial, final, justificativa);
      MessageDlg(r.codigoRetorno + " - " + r.descricaoRetorno,
                 r.codigoRetorno == "102" ? mtInformation : mtWarning, {mbOK});
      if (r.codigoRetorno != "102") return;
      setarProtocolo(r.protocolo);
      setarRetorno(r.descricaoRetorno);
      registraFaixa(r.protocolo, r.XML.Text());
      abreLista();
      limpaEntrada();
      return;
    }
    // The recorded range must not commit a caller's pending work.
    ExigeSessaoSemPendencias();
    const std::string cnpj = ApenasDigitos(p.FieldByName("CNPJ")->AsString());
    manager_.Configura(ParametrosManager(p), cnpj);
    if (!manager_.Configurada()) rtl::Abort();
    ServerURL = manager_.ServerURL();
    const std::string resposta = manager_.Post(
        ServerURL + (nfse_ ? "/ManagerAPIWeb/nfse/inutiliza" : "/ManagerAPIWeb/nfe/inutiliza"),
        {{"Grupo", p.FieldByName("EDOC_GRUPO")->AsString()},
         {"CNPJ", cnpj},
         {"Ano", p.FieldByName("ANO")->AsString()},
         {"Serie", serie},
         {"NFIni", inicial},
         {"NFFin", final},
         {"Justificativa", justificativa}},
        TCodificacaoCorpo::V);
    validaException(resposta);
    validaRetornoInutilizacao(resposta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao inutilizar faixa de numeração!\r") + e.what(), mtError,
               {mbOK});
  }
}

void TF_Inutilizacao_eDoc::validaException(const std::string& retorno) {
  ValidaExceptionInutilizacao(retorno);
}

void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const std::string& retorno) {
  std::string protocolo, resto;
  LeRetornoInutilizacao(retorno, protocolo, resto);
  const size_t virgula = resto.find(',');
  const std::string texto = virgula == std::string::npos ? resto : resto.substr(virgula + 1);
  setarProtocolo(protocolo);
  setarRetorno(texto);
  registraFaixa(protocolo, "");
  MessageDlg(texto, mtInformation, {mbOK});
  abreLista();
  limpaEntrada();
}

void TF_Inutilizacao_eDoc::registraFaixa(const std::string& protocolo, const std::string& xml) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,\n"
      "       NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA,\n"
      "       NUMERO_PROTOCOLO, INDICADOR_OPERACAO, XML)\n"
      "VALUES (ZELTA_MAT.SQ_INUTILIZACAO_NFE.NEXTVAL, :SERIE, :INICIAL, :FINAL, SYSDATE,\n"
      "        :USUARIO, :MOTIVO, :EMPRESA, :PROTOCOLO, :OPERACAO, :XML)");
  q.ParamByName("SERIE")->SetAsString(rtl::Trim(edtSerie->Text()));
  q.ParamByName("INICIAL")->SetAsFloat(rtl::StrToFloat(rtl::Trim(edtFaixaInicial->Text())));
  q.ParamByName("FINAL")->SetAsFloat(rtl::StrToFloat(rtl::Trim(edtFaixaFinal->Text())));
  q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
  q.ParamByName("MOTIVO")->SetAsString(edtMotivo->Text());
  q.ParamByName("EMPRESA")->SetAsFloat(empresa_);
  q.ParamByName("PROTOCOLO")->SetAsString(protocolo);
  q.ParamByName("OPERACAO")->SetAsInteger(cbOperacao->ItemIndex() == 0 ? 0 : 1);
  if (xml.empty())
    q.ParamByName("XML")->SetValue(rtl::Variant());
  else
    q.ParamByName("XML")->SetAsMemo(xml);
  q.ExecSQL();
}
