#include "edoc/manager/U_SEFAZ.h"

#include "edoc/manager/ManagerEdoc.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/routines/Mensagens.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/net/Base64.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kUFs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
constexpr std::size_t kMaximoCache = 4000;

// Percent escapes only: the registry's texts keep their "+".
std::string DecodificaPercentual(const std::string& t) {
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 2 < t.size() && std::isxdigit(static_cast<unsigned char>(t[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(t[i + 2]))) {
      r += static_cast<char>(std::stoi(t.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += t[i];
    }
  }
  return r;
}

std::string RemoveSemCaixa(std::string texto, const std::string& trecho) {
  for (;;) {
    const std::size_t p = rtl::UpperCase(texto).find(rtl::UpperCase(trecho));
    if (p == std::string::npos) return texto;
    texto.erase(p, trecho.size());
  }
}

std::string Campo(data::TQuery& q, const char* nome) {
  const rtl::Variant v = q.FieldByName(nome)->Value();
  return v.IsNull() ? std::string() : v.AsString();
}

// The city of an IBGE code in a state (empty when none).
std::string CidadeDoMunicipio(const std::string& cMun, const std::string& uf) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO FROM ZELTA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :C AND UF = :UF");
  q.ParamByName("C")->SetAsString(cMun);
  q.ParamByName("UF")->SetAsString(uf);
  q.Open();
  return q.Eof() ? std::string() : Campo(q, "DESCRICAO");
}

// The address fields of one registration block.
void LeEndereco(const std::string& bloco, TXMLCadastro& r) {
  const std::string complemento = DecodificaPercentual(GetValueTag("xCpl", bloco));
  r.Endereco = DecodificaPercentual(GetValueTag("xLgr", bloco));
  if (!complemento.empty()) r.Endereco += ", " + complemento;
  r.Numero = GetValueTag("nro", bloco);
  r.Bairro = DecodificaPercentual(GetValueTag("xBairro", bloco));
  if (FindString("<xMun>", bloco)) r.Cidade = DecodificaPercentual(GetValueTag("xMun", bloco));
  if ((r.Cidade.empty() || r.Cidade == "-") && FindString("<cMun>", bloco))
    r.Cidade = CidadeDoMunicipio(GetValueTag("cMun", bloco), r.UF);
}

void LeRegistro(const std::string& bloco, TXMLCadastro& r) {
  r.SituacaoCadastro = GetValueTag("cSit", bloco);
  r.Nome = DecodificaPercentual(GetValueTag("xNome", bloco));
  r.Fantasia = DecodificaPercentual(GetValueTag("xFant", bloco));
  r.CNPJ = GetValueTag("CNPJ", bloco);
  r.IE = GetValueTag("IE", bloco);
  r.UF = GetValueTag("UF", bloco);
  r.RegimeApuracao = GetValueTag("xRegApur", bloco);
  r.CNAE = GetValueTag("CNAE", bloco);
}

}  // namespace

bool FindString(const std::string& sSubString, const std::string& sString) {
  return sString.find(sSubString) != std::string::npos;
}

std::string GetValueTag(const std::string& sTag, const std::string& sXML) {
  const std::string abre = "<" + sTag + ">";
  const std::string fecha = "</" + sTag + ">";
  const std::size_t i = sXML.find(abre);
  const std::size_t f = sXML.find(fecha);
  if (i == std::string::npos || f == std::string::npos) return "";
  const std::size_t inicio = i + abre.size();
  return f < inicio ? std::string() : sXML.substr(inicio, f - inicio);
}

TF_SEFAZ::TF_SEFAZ(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_SEFAZ");
  SetCaption("Consulta Cadastro");
  SetBorderStyle(bsDialog);
  SetClientWidth(560);
  SetClientHeight(300);

  controles::Rotulo(this, this, "UF", 12, 12, 40);
  cmbUF = new TComboBox(this);
  cmbUF->SetName("cmbUF");
  cmbUF->SetParent(this);
  cmbUF->SetStyle(csDropDownList);
  cmbUF->SetBounds(12, 30, 60, 22);
  for (const char* uf : kUFs) cmbUF->Items()->Add(uf);
  cmbUF->OnKeyPress = [](TObject*, char16_t& k) { k = 0; };
  LTipoDocumento = controles::Rotulo(this, this, "LTipoDocumento", "CNPJ", 84, 12, 120);
  edDocumento = controles::Campo(this, this, "edDocumento", 84, 30, 180);
  edDocumento->SetReadOnly(true);
  cxButton1 = new TButton(this);
  cxButton1->SetName("cxButton1");
  cxButton1->SetParent(this);
  cxButton1->SetCaption("&Prosseguir");
  cxButton1->SetBounds(276, 28, 100, 26);
  cxButton1->OnClick = [this](TObject* s) { cxButton1Click(s); };
  LProgresso = controles::Rotulo(
      this, this, "LProgresso",
      "Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".", 12, 64, 536);
  LProgresso->SetHeight(34);
  LProgresso->SetWordWrap(true);

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetBounds(0, 104, 560, 196);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetVisible(false);
  L_nome = controles::Rotulo(this, Panel1, "L_nome", "", 12, 4, 536);
  R_endereco1 = new TRadioButton(this);
  R_endereco1->SetName("R_endereco1");
  R_endereco1->SetParent(Panel1);
  R_endereco1->SetBounds(12, 30, 536, 40);
  R_endereco1->SetChecked(true);
  R_endereco2 = new TRadioButton(this);
  R_endereco2->SetName("R_endereco2");
  R_endereco2->SetParent(Panel1);
  R_endereco2->SetBounds(12, 76, 536, 40);
  L_cep = controles::Rotulo(this, Panel1, "L_cep", "", 12, 122, 200);
  b_confirmar = new TButton(this);
  b_confirmar->SetName("b_confirmar");
  b_confirmar->SetParent(Panel1);
  b_confirmar->SetCaption("C&onfirmar");
  b_confirmar->SetBounds(448, 150, 100, 26);
  b_confirmar->SetEnabled(false);
  b_confirmar->OnClick = [this](TObject* s) { b_confirmarClick(s); };

  OnShow = [this](TObject* s) { FormShow(s); };
  v_Height = ClientHeight();
  _F_CEP = new TF_CEP(nullptr);
}

TF_SEFAZ::~TF_SEFAZ() {
  if (_F_CEP) _F_CEP->Free();
}

void TF_SEFAZ::Inicializa(double) {
  XMLCadastro = TXMLCadastro();
  _Resultado = -1;
}

std::string TF_SEFAZ::NomeDocumento() const {
  switch (_TipoDocumento) {
    case tdIE:
      return "IE";
    case tdCPF:
      return "CPF";
    default:
      return "CNPJ";
  }
}

void TF_SEFAZ::Progresso(const std::string& texto) {
  LProgresso->SetCaption(texto);
  Application->ProcessMessages();
}

void TF_SEFAZ::ConsultaCadastro(const std::string& documento, const std::string& uf,
                                TXMLCadastro& r) {
  FalhaCache.clear();
  try {
    data::TQuery p(&Database1());
    p.SetSQLText(
        "SELECT P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA,\n"
        "       P.MENSAGEIRO, E.CNPJ CGC, E.UF\n"
        "  FROM ZELTA_NFE.PARAMETROS P\n"
        "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA")->SetValue(EmpresaAtual());
    p.Open();
    if (p.Eof()) {
      r.SituacaoCadastro.clear();
      r.SituacaoRetorno.clear();
      r.MotivoRetorno = "Parametros NFE não configurado para a empresa";
      return;
    }
    const std::string host = rtl::Trim(Campo(p, "EDOC_HOST"));
    const std::string base =
        host.substr(0, 4) != "http" ? "http://" + host + ":" + Campo(p, "EDOC_PORTA")
                                    : host + ":" + Campo(p, "EDOC_PORTA");
    const std::string mensageiro = rtl::Trim(Campo(p, "MENSAGEIRO"));
    const std::string cgcEmpresa = Campo(p, "CGC");

    std::string resposta;
    {
      data::TQuery c(&Database1());
      c.SetSQLText(
          "SELECT XML FROM ZELTA.CACHE_CADASTRO\n"
          " WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= SYSDATE - 1\n"
          " ORDER BY DATA DESC");
      c.ParamByName("CNPJ")->SetAsString(documento);
      c.ParamByName("UF")->SetAsString(uf);
      c.Open();
      for (; !c.Eof() && resposta.empty(); c.Next()) {
        const std::string guardada = Campo(c, "XML");
        if (FindString("<cStat>", guardada)) resposta = guardada;
      }
    }
    if (resposta.empty()) {
      if (mensageiro == "N") {
        // The company's CNPJ, UF, certificate and its password come with the kit's set-up.
        auto kit = CriaComponenteNFe(static_cast<int>(EmpresaAtual().AsInteger()));
        resposta = kit->ConsultarCadastro(documento, "CNPJ", uf);
      } else {
        net::THttpClient cliente;
        if (mensageiro == "M") {
          cliente.CustomHeaders = {{"encode", "true"},
                                   {"cnpj", cgcEmpresa},
                                   {"grupo", Campo(p, "EDOC_GRUPO")},
                                   {"Authorization",
                                    "Basic " + net::Base64Encode(Campo(p, "EDOC_USUARIO") + ":" +
                                                              rtl::SecretFromStore(Campo(p, "EDOC_SENHA")))}};
          cliente.TimeoutMs = 12000;
        }
        const std::string url =
            base + "/ManagerAPIWeb/nfe/conscad?grupo=" + CodificaURL(Campo(p, "EDOC_GRUPO")) +
            "&cnpj=" + CodificaURL(cgcEmpresa) + "&CNPJConsCad=" + CodificaURL(documento) +
            "&UF=" + CodificaURL(uf);
        resposta = TrocaComManager(url, base, [&] { return cliente.Get(url); });
      }
      if (resposta.size() <= kMaximoCache && FindString("<cStat>", resposta)) {
        // The answer is used even when it cannot be kept for the day.
        try {
          data::TQuery g(&Database1());
          g.SetSQLText(
              "BEGIN\n"
              "  DELETE FROM ZELTA.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE) - 2;\n"
              "  DELETE FROM ZELTA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF;\n"
              "  INSERT INTO ZELTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA)\n"
              "  VALUES (:CNPJ, :UF, :XML, SYSDATE);\n"
              "END;");
          g.ParamByName("CNPJ")->SetAsString(documento);
          g.ParamByName("UF")->SetAsString(uf);
          g.ParamByName("XML")->SetAsString(resposta);
          g.ExecSQL();
        } catch (const std::exception& e) {
          FalhaCache = e.what();
          RegistraFalha("Consulta Cadastro: a resposta de " + documento + "/" + uf +
                        " não foi guardada: " + e.what());
        }
      }
    }
    r.XML = resposta;
    if (!FindString("EXCEPTION", resposta) && !FindString("EspdManNFeException", resposta)) {
      const std::string infCad = GetValueTag("infCad", resposta);
      r.SituacaoCadastro = GetValueTag("cSit", infCad);
      r.SituacaoRetorno = GetValueTag("cStat", resposta);
      r.MotivoRetorno = GetValueTag("xMotivo", resposta);
      LeRegistro(infCad, r);
      r.CEP = ApenasDigitos(GetValueTag("CEP", infCad));
      LeEndereco(infCad, r);
      if (r.SituacaoRetorno.empty() && r.MotivoRetorno.empty())
        r.MotivoRetorno = "Resposta da consulta sem situação (cStat)";
    } else {
      r.SituacaoCadastro.clear();
      r.SituacaoRetorno.clear();
      std::string motivo = resposta;
      for (const char* t : {"EspdManNFeException", "EXCEPTION", "|", ";"})
        motivo = RemoveSemCaixa(motivo, t);
      r.MotivoRetorno = rtl::Trim(motivo);
    }
  } catch (const std::exception& e) {
    r.SituacaoCadastro.clear();
    r.SituacaoRetorno.clear();
    r.MotivoRetorno = e.what();
  }
}

int TF_SEFAZ::ConsultaCNPJ(double, const std::string& CNPJ, const std::string& UF) {
  Progresso("Incializando variáveis de ambiente");
  Inicializa(0);
  _TipoDocumento = tdCNPJ;
  _Documento = CNPJ;
  Progresso("Manager eDoc Consultando Sefaz");
  TXMLCadastro r;
  try {
    ConsultaCadastro(CNPJ, UF, r);
    XMLCadastro.XML = r.XML;
    Progresso("Analisando retorno");
    XMLCadastro.SituacaoRetorno = r.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = r.MotivoRetorno;
    Progresso("Retorno: " + r.SituacaoRetorno + " - " + r.MotivoRetorno);
  } catch (const std::exception& e) {
    XMLCadastro.SituacaoRetorno.clear();
    XMLCadastro.MotivoRetorno = e.what();
    Progresso("Conexão com eDoc falhou");
  }
  if (XMLCadastro.SituacaoRetorno == "111") {
    const std::string xml = XMLCadastro.XML, situacao = XMLCadastro.SituacaoRetorno,
                      motivo = XMLCadastro.MotivoRetorno;
    XMLCadastro = r;
    XMLCadastro.XML = xml;
    XMLCadastro.SituacaoRetorno = situacao;
    XMLCadastro.MotivoRetorno = motivo;
    if (!XMLCadastro.CEP.empty()) XMLCadastro.CEP = CepComHifen(XMLCadastro.CEP);
    MostraEndereco();
    return XMLCadastro.SituacaoCadastro == "1" ? kCadastroHabilitado : kCadastroNaoHabilitado;
  }
  if (XMLCadastro.SituacaoRetorno == "112") {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT CGC, INSCRICAO_ESTADUAL FROM ZELTA_FIN.CLIENTE WHERE CGC IS NOT NULL");
    q.Open();
    std::string ieCliente;
    const std::string digitos = ApenasDigitos(CNPJ);
    for (; !q.Eof(); q.Next())
      if (ApenasDigitos(Campo(q, "CGC")) == digitos) {
        ieCliente = Campo(q, "INSCRICAO_ESTADUAL");
        break;
      }
    const std::string xml = XMLCadastro.XML;
    bool examinou = false;
    std::size_t pos = 0;
    for (;;) {
      const std::size_t inicio = xml.find("<infCad>", pos);
      if (inicio == std::string::npos) break;
      const std::size_t fim = xml.find("</infCad>", inicio);
      if (fim == std::string::npos) break;
      const std::string bloco = xml.substr(inicio + 8, fim - inicio - 8);
      pos = fim + 9;
      examinou = true;
      LeRegistro(bloco, XMLCadastro);
      if (FindString("<ender>", bloco)) {
        XMLCadastro.Endereco = XMLCadastro.Numero = XMLCadastro.Bairro = XMLCadastro.Cidade = "";
        LeEndereco(bloco, XMLCadastro);
        const std::string cep = GetValueTag("CEP", bloco);
        XMLCadastro.CEP = cep.empty() ? cep : CepComHifen(cep);
      }
      MostraEndereco();
      const bool habilitado = XMLCadastro.SituacaoCadastro == "1";
      if (XMLCadastro.IE == ieCliente)
        return habilitado ? kCadastroHabilitado : kCadastroNaoHabilitado;
      if (habilitado) return kCadastroHabilitado;
    }
    return examinou ? kCadastroNaoHabilitado : kCadastroHabilitado;
  }
  // No status at all is no answer; another status is an answer of its own.
  return XMLCadastro.SituacaoRetorno.empty() ? kCadastroSemResposta : kCadastroOutraSituacao;
}

void TF_SEFAZ::MostraEndereco() {
  L_nome->SetCaption(XMLCadastro.Nome);
  R_endereco1->SetCaption(XMLCadastro.Endereco + " " + XMLCadastro.Numero + " " +
                          XMLCadastro.Bairro + " " + XMLCadastro.Cidade + "-" + XMLCadastro.UF);
  L_cep->SetCaption(XMLCadastro.CEP);
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ) {
  _CodigoEmpresa = CodigoEmpresa;
  _TipoDocumento = tdCNPJ;
  _Documento = CNPJ;
  ShowModal();
  return _Resultado;
}

void TF_SEFAZ::FormShow(TObject*) {
  LTipoDocumento->SetCaption(NomeDocumento());
  edDocumento->SetText(_Documento);
  Panel1->SetVisible(false);
  SetClientHeight(v_Height - Panel1->Height());
}

void TF_SEFAZ::cxButton1Click(TObject*) {
  _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
  if (_Resultado < 2 && !XMLCadastro.CEP.empty()) {
    Progresso("Validando CEP...");
    switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
      case -1:
        LProgresso->SetCaption("CEP não encontrado!");
        R_endereco2->SetCaption("CEP não encontrado!");
        R_endereco2->SetEnabled(false);
        _Resultado = 3;
        break;
      case 0: {
        const TDadosCEP& d = _F_CEP->Dados;
        LProgresso->SetCaption("Escolha o endereço e clique em \"Confirmar\".");
        R_endereco2->SetCaption(d.Endereco + " " + d.Bairro + " " + d.Municipio + "-" + d.UF);
        R_endereco2->SetEnabled(true);
        _Resultado = 0;
        break;
      }
      default:
        LProgresso->SetCaption(
            "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
            "tente consultar novamente.");
        _Resultado = 9;
        break;
    }
  }
  if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
    SetClientHeight(v_Height);
    Panel1->SetVisible(true);
    b_confirmar->SetEnabled(true);
    return;
  }
  if (MessageDlg("Deseja efetuar nova consulta?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
    if (cmbUF->CanFocus()) cmbUF->SetFocus();
    rtl::Abort();
  }
  SetModalResult(mrCancel);
}

void TF_SEFAZ::b_confirmarClick(TObject*) {
  if (R_endereco2->Checked()) {
    const TDadosCEP& d = _F_CEP->Dados;
    XMLCadastro.Endereco = d.Endereco;
    XMLCadastro.Numero.clear();
    XMLCadastro.Bairro = d.Bairro;
    XMLCadastro.Cidade = d.Municipio;
    XMLCadastro.UF = d.UF;
  }
  SetModalResult(mrOk);
}
