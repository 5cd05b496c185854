#include "hostdb/demo/DemoCertificado.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/servidores/EnderecosSefaz.h"
#include "hostdb/demo/CertificadoDescartavel.h"
#include "hostdb/demo/SenhaManagerDemo.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "hostdb/standins/Passwords.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Scrambler.h"

namespace hostdb {

namespace {

constexpr const char* kTitular = "FRIGORIFICO VALE DO TAQUARI LTDA DEMONSTRACAO";
constexpr long kDiasValidade = 365;

// The demo transmits in homologation only: production has no address, so nothing of the demo
// can reach a real authority.
void EscreveConfiguracaoKit(const std::filesystem::path& pasta, int porta) {
  const std::string kit =
      "[Kit]\nAmbiente=2\nCaFile=" + (pasta / kArquivoCertificadoAutoridadeDemo).string() +
      "\nTimeoutMs=10000\nDiretorioXmlDestinatario=" + (pasta / "xml").string() +
      "\n\n[Servidores]\n" +
      testsupport::LinhasServidoresSefaz("https://127.0.0.1:" + std::to_string(porta), {2});
  for (const char* arquivo : {"nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini"}) {
    std::ofstream f(pasta / arquivo, std::ios::binary | std::ios::trunc);
    f << kit;
    if (!f.flush())
      throw std::runtime_error("não foi possível gravar a configuração do kit em " +
                               (pasta / arquivo).string());
  }
}

}  // namespace

// The documents the demo's tax authority holds as issued to the demo's companies: every
// addressed document of the intake's rows, with its recipient, its situation and the events
// already registered on it (one line each in documentos.txt), and its XML when stored.
void EscreveDocumentosAutoridade(data::TDatabase& db, const std::filesystem::path& pasta) {
  const std::filesystem::path dir = pasta / kPastaDocumentosAutoridadeDemo;
  std::filesystem::create_directories(dir);
  auto texto = [](data::TQuery& q, const char* campo) {
    data::TField* f = q.FieldByName(campo);
    return f->IsNull() ? std::string() : f->AsString();
  };
  auto grava = [](const std::filesystem::path& arquivo, const std::string& conteudo) {
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f << conteudo;
    if (!f.flush()) throw std::runtime_error("não foi possível gravar " + arquivo.string());
  };
  std::string lista;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT M.CHAVE, M.TIPO_CONSULTA, M.SITUACAO_NFE, E.CNPJ, M.CODIGO_EMPRESA, M.NNF, M.DHEMI,"
      "       (SELECT MAX(X.ARQUIVO_XML) FROM ZELTA_FIS.MDE_XMLNFE X WHERE X.CHAVE = M.CHAVE) XML"
      "  FROM ZELTA_FIS.MDE_CONSULTARETORNO M"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = M.CODIGO_EMPRESA"
      " ORDER BY M.ID_MDECONSULTARETORNO");
  data::TQuery eventos(&db);
  eventos.SetSQLText(
      "SELECT EVENTO, PROTOCOLO FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C"
      " ORDER BY ID_HISTORICO_MANIFESTO");
  for (q.Open(); !q.Eof(); q.Next()) {
    const std::string chave = texto(q, "CHAVE");
    if (chave.size() != 44) continue;
    std::string linha = chave + "|" + texto(q, "TIPO_CONSULTA") + "|" + texto(q, "SITUACAO_NFE") +
                        "|" + texto(q, "CNPJ") + "|";
    eventos.Close();
    eventos.ParamByName("C")->SetAsString(chave);
    for (eventos.Open(); !eventos.Eof(); eventos.Next())
      linha += texto(eventos, "EVENTO") + ":" + texto(eventos, "PROTOCOLO") + ",";
    lista += linha + "\n";
    std::string xml = texto(q, "XML");
    // One the company has not downloaded yet: its supplier's document as issued.
    if (xml.empty() && texto(q, "CODIGO_EMPRESA") == "1" && !q.FieldByName("NNF")->IsNull()) {
      const std::string emitido = XmlNFeDestinadaDemo(q.FieldByName("NNF")->AsInteger(),
                                                      q.FieldByName("DHEMI")->AsDateTime());
      if (emitido.find("Id=\"NFe" + chave + "\"") != std::string::npos) xml = emitido;
    }
    if (!xml.empty()) grava(dir / (chave + ".xml"), xml);
  }
  // The NF-e issued to the branch that checks typed keys, not booked yet.
  const std::string filial = Scalar(db, "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                                    {{"E", kEmpresaConsultaChaveDemo}})
                                 .AsString();
  for (const TNFeEmitidaDemo& n : NFeEmitidasConsultaChaveDemo(db)) {
    lista += n.chave + "|NFE|" + n.situacao + "|" + filial + "|\n";
    grava(dir / (n.chave + ".xml"), n.xml);
  }
  grava(dir / "documentos.txt", lista);
}

std::string CriaCertificadoDemo(data::TDatabase& db, const std::string& pasta,
                                int portaAutoridade) {
  const TCertificadoDescartavel certificado =
      CriaCertificadoDescartavel(kTitular, 1, kDiasValidade, false);
  const std::string senha = RandomPassword(24);
  const std::string pkcs12 = EmpacotaPkcs12(certificado, senha, "demonstracao");

  const std::string arquivo =
      (std::filesystem::absolute(pasta) / "certificado-demonstracao.pfx").string();
  // Owner-only from the start: the key must not be readable by others even for a moment.
  const mode_t antiga = umask(077);
  FILE* f = std::fopen(arquivo.c_str(), "wb");
  umask(antiga);
  if (!f) throw std::runtime_error("não foi possível gravar o certificado de demonstração em " + arquivo);
  const bool gravou = std::fwrite(pkcs12.data(), 1, pkcs12.size(), f) == pkcs12.size();
  if (std::fclose(f) != 0 || !gravou)
    throw std::runtime_error("não foi possível gravar o certificado de demonstração em " + arquivo);

  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHA_CERTIFICADO = :S"
       " WHERE CODIGO_EMPRESA = 1",
       {{"C", arquivo}, {"S", rtl::StoredSecret(senha)}});
  // The companies that transmit in process sign with it too.
  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET CAMINHO_CERTIFICADO = :C, SENHA_CERTIFICADO = :S"
       " WHERE CODIGO_EMPRESA <> 1 AND NVL(MENSAGEIRO, 'N') <> 'M'",
       {{"C", arquivo}, {"S", rtl::StoredSecret(senha)}});
  const std::filesystem::path absoluta = std::filesystem::absolute(pasta);
  EscreveConfiguracaoKit(absoluta, portaAutoridade);
  EscreveDocumentosAutoridade(db, absoluta);
  // Company 1's suppliers' files (hostdb::EscreveXmlsImportacaoDemo) go in the same folder.
  Exec(db,
       "UPDATE ZELTA_NFE.PARAMETROS SET PASTA_IMPORTACAO_XML = :P WHERE CODIGO_EMPRESA = 1",
       {{"P", (absoluta / kPastaXmlImportacaoDemo).string()}});
  Exec(db, "UPDATE ZELTA_NFE.PARAMETROS SET PASTA_CONFIGURACAO_KIT = :P",
       {{"P", absoluta.string()}});
  // The demo's manager program, started over the same folder, checks the company's password.
  EscreveSenhaManagerDemo(db, absoluta.string());
  return arquivo;
}

}  // namespace hostdb
