#include "inbound/import/ServicosImportacaoXml.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>

#include "edoc/manager/ManagerEdoc.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/RespostaDanfeImportacaoXml.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

// ------------------------------------------------------------------------- CT-e parameters

const char* const kSqlParametrosCte =
    "SELECT P.*\n"
    "  FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE P\n"
    "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
    " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada\n"
    "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:material_descricao_de)";

bool ExisteParametroCte(data::TQuery& q, double categoria, const std::string& descricao) {
  q.Close();
  q.ParamByName("sequencial_categoria_entrada")->SetAsFloat(categoria);
  q.ParamByName("material_descricao_de")->SetAsString(descricao);
  q.Open();
  return !q.IsEmpty();
}

bool InsereParametroCte(data::TDatabase& db, data::TQuery& item, double categoria,
                        const std::string& descricao) {
  auto valor = [&item](const char* nome) { return item.ParamByName(nome)->Value(); };
  const std::int64_t id = ProximoSequencial("ZELTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE");
  data::TQuery q(&db);
  // The same look-up in the insert itself: a clerk booking the category at the same moment
  // does not leave two rows.
  q.SetSQLText(
      "INSERT INTO ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE,\n"
      "       SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL,\n"
      "       UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS,\n"
      "       ALIQUOTA_PIS, ALIQUOTA_COFINS)\n"
      "SELECT :ID, :CATEGORIA, UPPER(:DESCRICAO), :CODIGO_MATERIAL, :UNIDADE_MEDIDA, :CST_ICMS,\n"
      "       :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI, :CST_PIS_COFINS, :ALIQUOTA_PIS,\n"
      "       :ALIQUOTA_COFINS\n"
      "  FROM DUAL\n"
      " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE E\n"
      "                    WHERE E.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
      "                      AND UPPER(E.MATERIAL_DESCRICAO_DE) = UPPER(:DESCRICAO))");
  q.ParamByName("ID")->SetAsFloat(static_cast<double>(id));
  q.ParamByName("CATEGORIA")->SetAsFloat(categoria);
  q.ParamByName("DESCRICAO")->SetAsString(descricao);
  q.ParamByName("CODIGO_MATERIAL")->SetAsFloat(Num(valor("CODIGO_MATERIAL")));
  const std::pair<const char*, const char*> textos[] = {
      {"UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA"},
      {"CST_ICMS", "CODIGO_SITUACAO_TRIBUTARIA"},
      {"CST_IPI", "SITUACAO_TRIBUTARIA_IPI"},
      {"CST_PIS_COFINS", "SITUACAO_TRIBUTARIA_PIS"}};
  for (const auto& [coluna, parametro] : textos) {
    const rtl::Variant v = valor(parametro);
    if (v.IsNull())
      q.ParamByName(coluna)->SetValue(rtl::Variant());
    else
      q.ParamByName(coluna)->SetAsString(Txt(v));
  }
  const std::pair<const char*, const char*> taxas[] = {{"ALIQUOTA_ICMS", "ALIQUOTA_ICMS_NFE"},
                                                       {"ALIQUOTA_IPI", "ALIQUOTA_IPI_NFE"},
                                                       {"ALIQUOTA_PIS", "ALIQUOTA_PIS"},
                                                       {"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"}};
  for (const auto& [coluna, parametro] : taxas)
    q.ParamByName(coluna)->SetAsFloat(Num(valor(parametro)));
  q.ExecSQL();
  return q.RowsAffected() > 0;
}

// ----------------------------------------------------------------------- divergence report

const char* const kSqlDivergencia =
    "SELECT D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CHAVE_NFE, D.CODIGO_EMPRESA,\n"
    "       D.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL\n"
    "  FROM ZELTA_MAT.DIVERGENCIA_XML D\n"
    "  JOIN ZELTA_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = D.CODIGO_RETORNO_SEFAZ\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
    " WHERE D.CODIGO_EMPRESA = :Codigo_Empresa\n"
    "   AND D.DATA_IMPORTACAO = :Data_Importacao";

void MontaRelatorioDivergencia(print::TReport& r) {
  using saidas::Dado;
  using saidas::Imagem;
  using saidas::Linha;
  using saidas::Rotulo;
  r.Title = "Divergências da importação do XML";
  r.Margin = 6.35;
  r.PrintIfEmpty = true;
  const double largura = r.PrintableWidth();
  print::TReportBand& cab = r.PageHeader;
  cab.Height = 17;
  print::TReportElement logo = Imagem("ppImage1", 0, 0, 30, 14);
  logo.Visible = false;  // until the company's logo is read
  cab.Add(logo);
  cab.Add(Rotulo("lblTitulo", "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", 32,
                 4, largura - 32, 5, 10, true));
  cab.Add(Linha(0, 16, largura));
  // The company's name is read from the rows: it goes in the band that sees them.
  print::TReportBand& titulos = r.ColumnHeader;
  titulos.Height = 19;
  titulos.Add(Rotulo("lblEmpresa", "Empresa:", 0, 1, 21, 5, 10, true));
  titulos.Add(Dado("RAZAO_SOCIAL", 22, 1, largura - 22, 5, 10, true));
  titulos.Add(Linha(0, 7, largura));
  struct TColuna {
    const char* titulo;
    const char* campo;
    double x, w;
  };
  // The key's 44 digits take a wide column of their own.
  const TColuna colunas[] = {{"Data Importação", "DATA_IMPORTACAO", 0, 23},
                             {"Usuário", "USUARIO_IMPORTACAO", 24, 20},
                             {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 45, 20},
                             {"Descrição Divergencia", "DESCRICAO_SEFAZ", 66, 42},
                             {"Chave NFe", "CHAVE_NFE", 109, largura - 109}};
  // A title wider than its column takes a second line.
  for (const TColuna& c : colunas)
    titulos.Add(Rotulo(std::string("lbl") + c.campo, c.titulo, c.x, 8.5, c.w, 9, 8, true));
  titulos.Add(Linha(0, 18, largura));
  print::TReportBand& det = r.Detail;
  det.Height = 5;
  for (const TColuna& c : colunas) {
    print::TReportElement e = Dado(c.campo, c.x, 0, c.w, 5, 8, true);
    // The reason can be long: it wraps inside its column.
    if (std::string(c.campo) == "DESCRICAO_SEFAZ") {
      e.Clip = false;
      e.Stretch = true;
    }
    det.Add(e);
  }
  print::TReportBand& rod = r.PageFooter;
  rod.Height = 7;
  rod.Add(Linha(0, 0, largura));
  rod.Add(Rotulo("lblSistema", "Sistemas Corporativos - ZELTA", 0, 1.5, 48, 4.5, 7));
  rod.Add(Rotulo("ppLabel1", "Usuário:", 49, 1.5, 14, 4.5, 7));
  rod.Add(Rotulo("ppLabel2", "", 49, 1.5, 55, 4.5, 7));
  print::TReportElement emissao = Rotulo("lblEmissao", "Emissão: ", 106, 1.5, 50, 4.5, 7);
  emissao.Kind = print::TReportElement::TKind::SysVar;
  emissao.Var = print::TSysVar::DataHora;
  rod.Add(emissao);
  print::TReportElement pagina = Rotulo("lblPagina", "Página ", largura - 40, 1.5, 40, 4.5, 7,
                                        false, print::TAlinhamento::Direita);
  pagina.Kind = print::TReportElement::TKind::SysVar;
  pagina.Var = print::TSysVar::PaginaDeTotal;
  rod.Add(pagina);
}

// ---------------------------------------------------------------------------------- DANFE

namespace {

rtl::Variant Preenchido(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() || rtl::Trim(v.AsString()).empty() ? rtl::Variant() : v;
}

std::string Digitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

void ConfiguraManagerDanfe(data::TDatabase& db, double empresa, TConexaoManager& manager) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT P.XML_HOST, P.XML_PORTA, NVL(P.XML_HTTPS, 0) XML_HTTPS, P.XML_GRUPO,\n"
      "       P.XML_USUARIO, P.XML_SENHA, P.EDOC_DELIMITADOR, E.CNPJ\n"
      "  FROM ZELTA_FIS.EMPRESA E\n"
      "  LEFT JOIN ZELTA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  q.Open();
  TParametrosManager p;
  std::string cnpj;
  if (!q.IsEmpty()) {
    p.Host = Preenchido(q, "XML_HOST");
    p.Porta = Preenchido(q, "XML_PORTA");
    p.Grupo = Preenchido(q, "XML_GRUPO");
    p.Usuario = Preenchido(q, "XML_USUARIO");
    const rtl::Variant senha = Preenchido(q, "XML_SENHA");
    if (!senha.IsNull()) p.Senha = rtl::SecretFromStore(senha.AsString());
    p.Delimitador = Preenchido(q, "EDOC_DELIMITADOR");
    p.Https = q.FieldByName("XML_HTTPS")->AsInteger() == 1;
    cnpj = Digitos(Txt(q.FieldByName("CNPJ")->Value()));
  }
  // A host that names its scheme is taken as it stands.
  if (!p.Host.IsNull()) {
    const std::string host = rtl::Trim(p.Host.AsString());
    const std::string minusculo = rtl::LowerCase(host);
    for (const char* esquema : {"https://", "http://"})
      if (minusculo.rfind(esquema, 0) == 0) {
        p.Https = std::string(esquema) == "https://";
        p.Host = host.substr(std::string(esquema).size());
        break;
      }
  }
  manager.Configura(p, cnpj);
  net::THttpClient& cliente = manager.Cliente();
  // This request authenticates by its headers: the cookie form is not sent.
  cliente.Cookie.clear();
  cliente.CustomHeaders = {
      {"encode", "true"},
      {"cnpj", cnpj},
      {"grupo", p.Grupo.AsString()},
      {"Authorization",
       "Basic " + net::Base64Encode(p.Usuario.AsString() + ":" + p.Senha.AsString())}};
}

std::string PastaTemporariaPropria() {
  const std::string pasta =
      DiretorioTemporario() + "zelta-danfe-" + std::to_string(::geteuid()) + "/";
  const std::string sem = pasta.substr(0, pasta.size() - 1);
  if (::mkdir(sem.c_str(), 0700) != 0 && errno != EEXIST)
    throw rtl::Exception("Não foi possível criar a pasta temporária do DANFE: " + sem);
  // A folder someone else made (or a link put in its place) is never written into.
  struct stat st {};
  if (::lstat(sem.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    throw rtl::Exception("A pasta temporária do DANFE não pertence ao usuário: " + sem);
  if ((st.st_mode & 0777) != 0700 && ::chmod(sem.c_str(), 0700) != 0)
    throw rtl::Exception("Não foi possível proteger a pasta temporária do DANFE: " + sem);
  return pasta;
}

std::string ArquivoLogotipoPropria() {
  try {
    const std::optional<rtl::Bytes> logo = LogotipoEmpresa();
    if (!logo || logo->empty()) return "";
    const std::string arquivo = PastaTemporariaPropria() + "logotipo-empresa.img";
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(logo->data()),
            static_cast<std::streamsize>(logo->size()));
    return f ? arquivo : std::string();
  } catch (...) {
    return "";
  }
}

std::string BaixaDanfe(data::TDatabase& db, double empresa, const std::string& chave) {
  if (chave.size() != 44 || Digitos(chave) != chave)
    throw rtl::Exception("Chave de acesso inválida para o DANFE: " + chave.substr(0, 60));
  TConexaoManager manager;
  ConfiguraManagerDanfe(db, empresa, manager);
  try {
    const std::string resposta = manager.Get(
        manager.ServerURL() + "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&Url=1");
    const std::string endereco =
        EnderecoPdfDanfe(resposta, manager.ServerURL(), manager.Delimitador());
    return BaixaPDFManager(manager, endereco, PastaTemporariaPropria() + chave + ".pdf");
  } catch (const net::ENetError& e) {
    // What the transport said goes to the log; the clerk reads what failed.
    net::Log(net::TLogLevel::Debug, "DANFE " + manager.ServerURL() + ": " + e.what());
    throw rtl::Exception("Não foi possível obter o DANFE do Manager eDoc da empresa: " +
                         net::DescricaoFalha(e) + ".");
  }
}

}  // namespace importacaoxml
