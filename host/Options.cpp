#include "host/Options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace host {

const char* const kUsage =
    "uso: zelta_host --database BANCO [--create-demo] --module BIBLIOTECA\n"
    "                [--call EXPORT]... [--janela NOME] [--no-modal] [--user USUARIO]\n"
    "                [--language 1|2|3] [--company CODIGO] [--master BANCO_MESTRE]\n"
    "                [--notas-servico NOTA,NOTA... [--porta PORTA]]\n"
    "                [--fretes-ctrc CONHECIMENTO,CONHECIMENTO... [--porta PORTA]]\n"
    "                [--notas-avulsas NOTA,NOTA... [--porta PORTA]]\n"
    "                [--devolucoes DEVOLUCAO,DEVOLUCAO... [--propriedade ID] [--porta PORTA]]\n"
    "  BANCO é um arquivo (banco embutido) ou um servidor PostgreSQL:\n"
    "  postgresql://usuario@servidor:5432/banco?sslmode=require (sem --database,\n"
    "  vale ZELTA_DATABASE). A senha do servidor vem de PGPASSWORD ou de um\n"
    "  arquivo de senhas (PGPASSFILE, ~/.pgpass).\n"
    "  A senha do usuário vem de ZELTA_PASSWORD ou é pedida no terminal.\n"
    "  Com --master (ou ZELTA_MASTER_DATABASE), os nomes seguidos de @MASTER\n"
    "  alcançam o banco mestre: um arquivo ao lado do banco embutido; num\n"
    "  servidor, qualquer valor (os esquemas MASTER_ do mesmo banco).\n"
    "  Sem --call, chama a exportação principal (executa_faturamento ou\n"
    "  executa_romaneio); com --call, chama as exportações nomeadas.\n"
    "  Com --janela, abre para a empresa da sessão a janela NOME do menu Janelas\n"
    "  em vez da janela principal (um nome desconhecido lista os nomes).\n"
    "  Com --notas-servico, as exportações recebem a janela de notas de serviço\n"
    "  com essas notas (SEQUENCIAL_NOTA_SAIDA) e a impressora de texto da porta.\n"
    "  Com --fretes-ctrc, recebem a janela de conhecimentos de transporte com esses\n"
    "  conhecimentos (ID_FRETE_CTRC) marcados na grade, na ordem dada.\n"
    "  Com --notas-avulsas, a janela de notas fiscais de saída manuais escolhe a\n"
    "  empresa dessas notas (SEQUENCIAL_NOTA_SAIDA), as seleciona e imprime com\n"
    "  cada exportação chamada, na impressora de texto da porta.\n"
    "  Com --devolucoes, a janela de devoluções de clientes seleciona essas\n"
    "  devoluções (ID_DEVOLUCAO_CLIENTE), com a propriedade rural escolhida, e as\n"
    "  imprime com cada exportação chamada, na impressora de texto da porta.\n";

namespace {

bool ToInt(std::string_view text, int& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// A comma-separated list of positive keys; a bad one sets error to "<invalida> em <option>: ...".
bool ToKeys(const std::string& text, const std::string& invalida, std::string_view option,
            std::vector<long long>& out, std::string& error) {
  size_t de = 0;
  while (de <= text.size()) {
    size_t fim = text.find(',', de);
    std::string parte = text.substr(de, fim == std::string::npos ? std::string::npos : fim - de);
    long long n = 0;
    auto [p, ec] = std::from_chars(parte.data(), parte.data() + parte.size(), n);
    if (ec != std::errc() || p != parte.data() + parte.size() || n <= 0) {
      error = invalida + " em " + std::string(option) + ": " + parte;
      return false;
    }
    out.push_back(n);
    if (fim == std::string::npos) break;
    de = fim + 1;
  }
  return true;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  if (const char* setting = std::getenv("ZELTA_DATABASE")) o.database = setting;
  if (const char* setting = std::getenv("ZELTA_MASTER_DATABASE")) o.master = setting;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "falta o valor de " + std::string(a);
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--database") {
      if (!value(o.database)) return std::nullopt;
    } else if (a == "--master") {
      if (!value(o.master)) return std::nullopt;
    } else if (a == "--module") {
      if (!value(o.module)) return std::nullopt;
    } else if (a == "--call") {
      if (!value(v)) return std::nullopt;
      o.calls.push_back(v);
    } else if (a == "--janela") {
      if (!value(o.janela)) return std::nullopt;
    } else if (a == "--user") {
      if (!value(o.user)) return std::nullopt;
    } else if (a == "--language" || a == "--company") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      if (!ToInt(v, n)) {
        error = "valor inválido para " + std::string(a) + ": " + v;
        return std::nullopt;
      }
      (a == "--language" ? o.language : o.company) = n;
    } else if (a == "--notas-servico") {
      if (!value(v) || !ToKeys(v, "nota inválida", a, o.notasServico, error)) return std::nullopt;
    } else if (a == "--fretes-ctrc") {
      if (!value(v) || !ToKeys(v, "conhecimento inválido", a, o.fretesCTRC, error))
        return std::nullopt;
    } else if (a == "--notas-avulsas") {
      if (!value(v) || !ToKeys(v, "nota inválida", a, o.notasAvulsas, error)) return std::nullopt;
    } else if (a == "--devolucoes") {
      if (!value(v) || !ToKeys(v, "devolução inválida", a, o.devolucoes, error))
        return std::nullopt;
    } else if (a == "--propriedade") {
      std::vector<long long> p;
      if (!value(v) || !ToKeys(v, "propriedade inválida", a, p, error)) return std::nullopt;
      if (p.size() != 1) {
        error = "--propriedade recebe uma propriedade rural";
        return std::nullopt;
      }
      o.propriedade = p.front();
    } else if (a == "--porta") {
      if (!value(o.porta)) return std::nullopt;
    } else if (a == "--create-demo") {
      o.createDemo = true;
    } else if (a == "--no-modal") {
      o.modal = false;
    } else {
      error = "opção desconhecida: " + std::string(a);
      return std::nullopt;
    }
  }
  if (o.database.empty()) {
    error = "falta --database";
    return std::nullopt;
  }
  if (!o.notasServico.empty() && !o.fretesCTRC.empty()) {
    error = "use --notas-servico ou --fretes-ctrc, não os dois";
    return std::nullopt;
  }
  if (!o.notasAvulsas.empty() && (!o.notasServico.empty() || !o.fretesCTRC.empty())) {
    error = "use --notas-avulsas sem --notas-servico e sem --fretes-ctrc";
    return std::nullopt;
  }
  if (!o.devolucoes.empty() &&
      (!o.notasServico.empty() || !o.fretesCTRC.empty() || !o.notasAvulsas.empty())) {
    error = "use --devolucoes sem --notas-servico, --fretes-ctrc e --notas-avulsas";
    return std::nullopt;
  }
  if (!o.janela.empty() && !o.calls.empty()) {
    error = "use --janela ou --call, não os dois";
    return std::nullopt;
  }
  if (o.module.empty()) {
    error = "falta --module";
    return std::nullopt;
  }
  return o;
}

}  // namespace host
