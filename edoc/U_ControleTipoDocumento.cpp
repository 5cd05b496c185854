#include "edoc/U_ControleTipoDocumento.h"

#include "edoc/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "platform/vcl/Dialogs.h"

namespace {

TParametrosEdoc& Parametros() {
  static TParametrosEdoc p;
  return p;
}

std::string Texto(data::TQuery& q, const char* campo) {
  data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

void AbreParametros(data::TQuery& q, double codigoEmpresa) {
  q.SetSQLText(
      "SELECT P.MENSAGEIRO, E.CNPJ, E.UF, P.CAMINHO_CERTIFICADO CaminhoCertificado,\n"
      "       P.SENHA_CERTIFICADO SenhaCertificado, P.ARQUIVO_LOGO, P.ARQUIVO_RTM,\n"
      "       ES.NOME NOME_ESTADO\n"
      "  FROM ZELTA_NFE.PARAMETROS P\n"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "  LEFT JOIN ZELTA_MAT.ESTADO ES ON ES.UF = E.UF\n"
      " WHERE P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA");
  q.ParamByName("P_CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
  q.Open();
}

}  // namespace

const TParametrosEdoc& ParametrosEdoc() {
  return Parametros();
}

void CarregaParametrosEdoc(double codigoEmpresa) {
  data::TQuery q(&Database1());
  AbreParametros(q, codigoEmpresa);
  TParametrosEdoc p;
  if (!q.IsEmpty()) {
    p.Mensageiro = Texto(q, "MENSAGEIRO");
    p.CNPJ = Texto(q, "CNPJ");
    p.UF = Texto(q, "UF");
    p.CaminhoCertificado = Texto(q, "CaminhoCertificado");
    p.SenhaCertificado = Texto(q, "SenhaCertificado");
    p.ArquivoLogo = Texto(q, "ARQUIVO_LOGO");
  }
  Parametros() = std::move(p);
}

std::string RetornaMensageiro(int codigoEmpresa) {
  data::TQuery q(&Database1());
  AbreParametros(q, codigoEmpresa);
  return q.IsEmpty() ? std::string() : Texto(q, "MENSAGEIRO");
}

void RetornaGerenciadorEdoc(int /*tipoDocumento*/, IImplementsEdoc*& gerenciador,
                            double codigoEmpresa) {
  CarregaParametrosEdoc(codigoEmpresa);
  if (ParametrosEdoc().Mensageiro == "M") {
    gerenciador = vcl::Create<TF_eDoc>(vcl::Application);
    return;
  }
  vcl::MessageDlg(
      "Atenção! Esta empresa não está configurada para enviar os documentos eletrônicos pelo "
      "Manager eDoc, e o envio pelo componente interno ainda não está disponível.\r"
      "Informe o Mensageiro \"M\" nos parâmetros da NF-e da empresa.",
      vcl::mtWarning, {vcl::mbOK});
  rtl::Abort();
}
