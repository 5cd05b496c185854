#include "edoc/manager/U_ControleTipoDocumento.h"

#include <filesystem>

#include "edoc/outputs/DanfeNFe.h"
#include "edoc/outputs/DocumentosAuxiliares.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/U_DataModule_Library.h"
#include "frame/DataModuleLibrary.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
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
      "       P.PASTA_CONFIGURACAO_KIT, ES.NOME NOME_ESTADO\n"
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
    // Kept scrambled by the installations that store it so; one typed in by hand reads as is.
    p.SenhaCertificado = rtl::SecretFromStore(Texto(q, "SenhaCertificado"));
    p.ArquivoLogo = Texto(q, "ARQUIVO_LOGO");
    p.PastaConfiguracaoKit = Texto(q, "PASTA_CONFIGURACAO_KIT");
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
  // The server window's instance variable keeps naming the server window.
  TF_eDoc* servidor = F_eDoc;
  auto* janela = new TF_eDoc_Nativo(vcl::Application);
  F_eDoc = servidor;
  try {
    janela->AfterConstruction();
  } catch (...) {
    // A window whose creation failed (its configuration file) is not handed out nor kept.
    janela->Free();
    throw;
  }
  ConfiguraComponenteNFe(*janela->spdNFe);
  ConfiguraComponenteCTe(*janela->spdCTe);
  ConfiguraComponenteMDFe(*janela->spdMDFe);
  F_eDoc_Nativo = janela;
  gerenciador = janela;
}

namespace {

std::string& PastaKit() {
  static std::string pasta;
  return pasta;
}

// Steps 1 to 5 of every configuration; false when the file does not exist.
bool ConfiguraComum(edockit::TspdComponente& c, const char* arquivo) {
  const std::string caminho = PastaConfiguracaoKit() + arquivo;
  if (!std::filesystem::exists(caminho)) return false;
  c.AtualizarArquivoServidores = false;
  c.LoadConfig(caminho);
  const TParametrosEdoc& p = ParametrosEdoc();
  c.CNPJ = p.CNPJ;
  c.UF = p.UF;
  c.CaminhoCertificado = p.CaminhoCertificado;
  c.SenhaCertificado = p.SenhaCertificado;
  return true;
}

}  // namespace

std::string PastaConfiguracaoKit() {
  if (!PastaKit().empty()) return PastaKit();
  // An installation (the demo) may keep each company's files apart from the program.
  const std::string& daEmpresa = ParametrosEdoc().PastaConfiguracaoKit;
  if (daEmpresa.empty()) return PastaPrograma();
  return daEmpresa.back() == '/' ? daEmpresa : daEmpresa + "/";
}

std::string SetPastaConfiguracaoKit(const std::string& pasta) {
  std::string antiga = PastaKit();
  PastaKit() = pasta.empty() || pasta.back() == '/' ? pasta : pasta + "/";
  return antiga;
}

void ConfiguraComponenteNFe(edockit::TspdNFe& componente) {
  componente.GeradorDanfe = ExportaDanfe;
  componente.ImpressorDanfe = ImprimeDanfe;
  if (!ConfiguraComum(componente, "nfeConfig.ini")) return;
  if (!ParametrosEdoc().ArquivoLogo.empty())
    componente.DanfeSettings.LogotipoEmitente = ParametrosEdoc().ArquivoLogo;
}

void ConfiguraComponenteCTe(edockit::TspdCTe& componente) {
  componente.GeradorDacte = ExportaDacte;
  componente.ImpressorDacte = ImprimeDacte;
  if (!ConfiguraComum(componente, "cteConfig.ini")) return;
  if (!ParametrosEdoc().ArquivoLogo.empty())
    componente.DacteSettings.LogotipoEmitente = ParametrosEdoc().ArquivoLogo;
}

void ConfiguraComponenteMDFe(edockit::TspdMDFe& componente) {
  componente.GeradorDamdfe = ExportaDamdfe;
  componente.ImpressorDamdfe = ImprimeDamdfe;
  if (!ConfiguraComum(componente, "mdfeConfig.ini")) return;
  if (!ParametrosEdoc().ArquivoLogo.empty())
    componente.DAMDFESettings->LogotipoEmitente = ParametrosEdoc().ArquivoLogo;
}

std::unique_ptr<edockit::TspdNFe> CriaComponenteNFe(int codigoEmpresa) {
  auto c = std::make_unique<edockit::TspdNFe>();
  CarregaParametrosEdoc(codigoEmpresa);
  ConfiguraComponenteNFe(*c);
  return c;
}

std::unique_ptr<edockit::TspdCTe> CriaComponenteCTe(int codigoEmpresa) {
  auto c = std::make_unique<edockit::TspdCTe>();
  CarregaParametrosEdoc(codigoEmpresa);
  ConfiguraComponenteCTe(*c);
  return c;
}

std::string RetornaFusoHorario(const std::string& uf) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT FUSO_HORARIO FROM ZELTA_MAT.ESTADO WHERE UF = :pUF");
  q.ParamByName("pUF")->SetAsString(uf);
  q.Open();
  return q.IsEmpty() ? std::string() : Texto(q, "FUSO_HORARIO");
}

void FormataDataHoraUTC(const std::string& fusoHorario, std::string& dataHora,
                        rtl::TDateTime valor) {
  dataHora =
      rtl::FormatDateTime("yyyy-mm-dd", valor) + "T" + rtl::FormatDateTime("hh:nn:ss", valor);
  if (!fusoHorario.empty()) dataHora += fusoHorario;
}
