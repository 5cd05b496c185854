#include "inbound/import/AberturaImportacaoXml.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DialogoDadosXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/edockit/Assinatura.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/xml/XmlDom.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

namespace importacaoxml {

namespace {

rtl::Variant Valor(const std::string& sql,
                   std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
}

// An NF-e's key from its infNFe Id, which every layout puts in the same place.
std::string ChaveDoDocumento(const std::string& texto) {
  xmlbind::TXMLDocument doc;
  doc.SetXML(texto);
  doc.SetActive(true);
  return ApenasDigitos(procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->Id());
}

// The menu as the XML-import dialog the first generation reads: the session's company, the
// kind of the file chosen; a file is no folder import, so nothing moves, and no key was typed.
class TDialogoMenuXml final : public TDialogoDadosXml {
 public:
  TDialogoMenuXml(double empresa, bool cte) : empresa_(empresa), cte_(cte) {
    anterior_ = F_Dados_XML_Novo;
    F_Dados_XML_Novo = this;
  }
  ~TDialogoMenuXml() override { F_Dados_XML_Novo = anterior_; }
  TDialogoMenuXml(const TDialogoMenuXml&) = delete;
  TDialogoMenuXml& operator=(const TDialogoMenuXml&) = delete;

  rtl::Variant codEmpresa() const override { return rtl::Variant(empresa_); }
  int RGPTIPO() const override { return cte_ ? 1 : 0; }
  void LimpaChaveAcesso() override {}
  void SetCNPJDestinatario(const std::string& cnpj) override { destinatario_ = cnpj; }
  void moverXML() override {}
  const std::string& CNPJDestinatario() const { return destinatario_; }

 private:
  double empresa_;
  bool cte_;
  std::string destinatario_;
  TDialogoDadosXml* anterior_ = nullptr;
};

constexpr const char* kNadaGravado = " Nada foi gravado.";

}  // namespace

void ConfereAutenticidade(const std::string& xml, const std::string& especie) {
  const bool nfe = especie == "NFE";
  std::string id;
  {
    xmlbind::TXMLDocument doc;
    doc.SetXML(xml);
    try {
      doc.SetActive(true);
    } catch (const xml::EDOMParseError& e) {
      throw rtl::Exception(MensagemXmlInvalido(e));
    }
    id = nfe ? procNFe_v400::BindNfeProc400(doc)->NFe()->infNFe()->Id()
             : procCTe_v200::BindCteProc200(doc)->CTe()->infCte()->Id();
  }
  const std::string prefixo = nfe ? "NFe" : "CTe";
  const std::string chave = id.rfind(prefixo, 0) == 0 ? id.substr(3) : id;
  if (chave.size() != 44 || ApenasDigitos(chave) != chave)
    throw EDocumentoRecusado("O XML não traz uma chave de acesso de 44 dígitos no " +
                             std::string(nfe ? "infNFe" : "infCte") + "." + kNadaGravado);
  if (Modulo11(chave.substr(0, 43), 9, false) != chave.substr(43, 1))
    throw EDocumentoRecusado("A chave de acesso " + chave +
                             " do XML é inválida: o dígito verificador não confere." +
                             kNadaGravado);
  edockit::TAssinaturaDocumento assinatura;
  try {
    assinatura = edockit::VerificaAssinaturaDocumento(xml, nfe ? "infNFe" : "infCte");
  } catch (const rtl::Exception& e) {
    throw EDocumentoRecusado(std::string(e.what()) + kNadaGravado);
  }
  switch (assinatura) {
    case edockit::TAssinaturaDocumento::Confere:
      return;
    case edockit::TAssinaturaDocumento::Ausente:
      throw EDocumentoRecusado(
          "O XML não traz a assinatura digital do emitente, que todo documento autorizado "
          "traz." + std::string(kNadaGravado));
    case edockit::TAssinaturaDocumento::NaoConfere:
      break;
  }
  throw EDocumentoRecusado(
      "O XML foi alterado depois de assinado: a assinatura digital do documento não confere." +
      std::string(kNadaGravado));
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* CriaJanelaImportacao(
    vcl::TComponent* dono, const std::string& xml, double empresa, const std::string& ufEmpresa,
    const std::string& chave, const std::string& especie, TGeracao geracao) {
  if (geracao == TGeracao::Primeira && !F_Dados_XML_Novo)
    throw rtl::Exception(
        "A janela de importação desta versão do XML é aberta pelo diálogo de "
        "importação de XML.");
  ConfereAutenticidade(xml, especie == "NFE" ? "NFE" : "CTE");
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* janela = nullptr;
  TF_Nota_Entrada_DE_PARA_Produtos* primeira = nullptr;
  switch (geracao) {
    case TGeracao::Primeira:
      janela = primeira = vcl::Create<TF_Nota_Entrada_DE_PARA_Produtos>(dono);
      break;
    case TGeracao::Segunda:
      janela = vcl::Create<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(dono);
      break;
    case TGeracao::Terceira:
    case TGeracao::Nenhuma:  // the callers refuse such a document before
      janela = vcl::Create<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(dono);
      break;
  }
  try {
    // The first generation reads these of the dialog; kept on it too, they say the same.
    janela->CodigoEmpresa = empresa;
    janela->UfEmpresa = ufEmpresa;
    janela->nEspecie = especie;
    janela->XMLDocument1.SetXML(xml);
    if (primeira) {
      if (especie == "NFE") primeira->SetChaveNFe(rtl::Trim(chave));
      primeira->ExecutaWS();
    } else {
      janela->nChaveAcesso = chave;
      janela->ExecutaWS(especie);
    }
  } catch (...) {
    janela->Free();
    throw;
  }
  return janela;
}

std::optional<TConferencia> NotaComChave(data::TDatabase& db, double empresa,
                                         const std::string& chave) {
  data::TQuery dup(&db);
  dup.SetSQLText(
      "SELECT NOTA_ENTRADA, DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE CODIGO_EMPRESA = :EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE");
  dup.ParamByName("EMPRESA")->SetAsFloat(empresa);
  dup.ParamByName("CHAVE")->SetAsString(chave);
  dup.Open();
  if (dup.Eof()) return std::nullopt;
  TConferencia c;
  c.recusa = TRecusa::ChaveDuplicada;
  c.documento = Txt(dup.FieldByName("NOTA_ENTRADA")->Value());
  if (!dup.FieldByName("DATA_ENTRADA")->IsNull())
    c.dataEntrada =
        rtl::FormatDateTime("dd/mm/yyyy", dup.FieldByName("DATA_ENTRADA")->AsDateTime());
  return c;
}

TConferencia ConfereNFe(const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& janela, double empresa,
                        const std::string& chave) {
  return ConfereNFe(janela.CNPJDestinatario, janela.CNPJEmitente, empresa, chave);
}

TConferencia ConfereNFe(const std::string& cnpjDestinatario, const std::string& cnpjEmitente,
                        double empresa, const std::string& chave) {
  if (std::optional<TConferencia> dup = NotaComChave(Database1(), empresa, chave)) return *dup;
  TConferencia c;
  const rtl::Variant ambiente =
      Valor("SELECT IDENTIFICACAO_AMBIENTE_NFE FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
            {{"E", rtl::Variant(empresa)}});
  const std::string cnpjEmpresa =
      Txt(Valor("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                {{"E", rtl::Variant(empresa)}}));
  if (Txt(ambiente) == "1" && cnpjDestinatario != cnpjEmpresa) {
    c.recusa = TRecusa::DestinatarioOutraEmpresa;
    return c;
  }
  const rtl::Variant fornecedor = Valor(
      "SELECT MIN(F.CODIGO_FORNECEDOR) FROM ZELTA_VEN.ENTIDADE E"
      " JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"
      " WHERE E.CPF_CNPJ = :CNPJ",
      {{"CNPJ", rtl::Variant(cnpjEmitente)}});
  if (fornecedor.IsNull()) {
    c.recusa = TRecusa::FornecedorNaoCadastrado;
    return c;
  }
  c.fornecedor = fornecedor.AsFloat();
  return c;
}

std::string TextoChaveDuplicada(const TConferencia& c) {
  return "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
         "Documento: " +
         c.documento + "\rData de Entrada: " + c.dataEntrada;
}

void AbreImportacaoXml(vcl::TComponent* dono) {
  using namespace vcl;
  TOpenDialog dialogo(dono);
  dialogo.Title = "Importação de XML";
  dialogo.Filter = "Arquivos XML (*.xml)|*.xml";
  dialogo.Options = ofFileMustExist;
  // In the folder where the company keeps its suppliers' documents, when it names one.
  if (const rtl::Variant e = EmpresaAtual(); !e.IsNull())
    dialogo.InitialDir =
        Txt(BuscaValor("ZELTA_NFE.PARAMETROS", "PASTA_IMPORTACAO_XML", "CODIGO_EMPRESA", e));
  if (!dialogo.Execute()) return;

  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(dialogo.FileName, erro);
  if (erro) {
    MessageDlg("Não foi possível ler o arquivo \"" + dialogo.FileName + "\".", mtError, {mbOK});
    return;
  }
  if (tamanho > xml::TamanhoMaximoDocumento()) {
    MessageDlg("O arquivo XML passa do tamanho máximo aceito (" +
                   std::to_string(xml::TamanhoMaximoDocumento()) +
                   " bytes): o documento não foi aberto.",
               mtError, {mbOK});
    return;
  }
  std::ifstream arquivo(dialogo.FileName, std::ios::binary);
  std::ostringstream lido;
  lido << arquivo.rdbuf();
  const std::string texto = lido.str();

  TVersaoDocumento versao;
  try {
    versao = VersaoDocumento(texto);
  } catch (const rtl::Exception& e) {
    MessageDlg(e.what(), mtError, {mbOK});
    return;
  }
  const bool nfe = versao.tipo == TTipoDocumento::NFe;
  if (versao.tipo == TTipoDocumento::Desconhecido) {
    MessageDlg("O arquivo não traz uma NF-e (nfeProc) nem um CT-e (cteProc) autorizado.", mtError,
               {mbOK});
    return;
  }
  const TGeracao geracao = GeracaoDaVersao(versao, TChamador::DialogoXml);
  if (geracao == TGeracao::Nenhuma) {
    MessageDlg(
        "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout "
        "da NFe!",
        mtWarning, {mbOK});
    return;
  }
  const rtl::Variant e = EmpresaAtual();
  const double empresa = e.IsNull() ? 0 : e.AsFloat();
  const std::string uf =
      Txt(BuscaValor("ZELTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", rtl::Variant(empresa)));
  // The booking closes, confirms and opens the note through the intake list: without one
  // open, one lives around this import.
  std::unique_ptr<TF_Nota_Entrada_Novo> lista;
  if (!F_Nota_Entrada_Novo) {
    lista.reset(vcl::Create<TF_Nota_Entrada_Novo>(nullptr));
    if (lista->vAtivaCadNotaEntrada)
      F_Nota_Entrada_Novo = lista.get();
    else
      lista.reset();
  }
  // The first generation reads the menu as the dialog that opened it, for the window's life.
  std::optional<TDialogoMenuXml> dialogoXml;
  if (geracao == TGeracao::Primeira) dialogoXml.emplace(empresa, !nfe);
  std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> janela;
  try {
    if (nfe) {
      // The key the document carries, as the dialog's key field would hold it.
      const std::string chave = ChaveDoDocumento(texto);
      janela.reset(CriaJanelaImportacao(dono, texto, empresa, uf, chave, "NFE", geracao));
      const std::string destinatario = dialogoXml && !dialogoXml->CNPJDestinatario().empty()
                                           ? dialogoXml->CNPJDestinatario()
                                           : janela->CNPJDestinatario;
      const TConferencia c = ConfereNFe(destinatario, janela->CNPJEmitente, empresa, chave);
      switch (c.recusa) {
        case TRecusa::ChaveDuplicada:
          MessageDlg(TextoChaveDuplicada(c), mtError, {mbOK});
          return;
        case TRecusa::DestinatarioOutraEmpresa:
          Application->MessageBox(
              "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", "Erro",
              MB_OK | MB_ICONERROR);
          return;
        case TRecusa::FornecedorNaoCadastrado:
          Application->MessageBox("Fornecedor não cadastrado", "Importação XML",
                                  MB_OK | MB_ICONINFORMATION);
          return;
        case TRecusa::Nenhuma:
          janela->codigo_fornecedor = c.fornecedor;
          break;
      }
    } else {
      janela.reset(CriaJanelaImportacao(dono, texto, empresa, uf, "", "CTE", geracao));
    }
    janela->ShowModal();
  } catch (const rtl::EAbort&) {
    // The window said why it stopped.
  } catch (const EDocumentoRecusado& e) {
    MessageDlg(e.what(), mtError, {mbOK});
  } catch (const xmlbind::EIntfCastError&) {
    MessageDlg("O arquivo não traz o documento autorizado esperado: o documento não foi aberto.",
               mtError, {mbOK});
  }
}

}  // namespace importacaoxml
