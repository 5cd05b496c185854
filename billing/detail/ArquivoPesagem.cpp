#include "billing/detail/ArquivoPesagem.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Positions as the scale's layout counts them: the first character is 1.
std::string Campo(const std::string& linha, std::size_t inicio, std::size_t tamanho) {
  return linha.substr(inicio - 1, tamanho);
}

bool SoDigitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A number written with a decimal comma and, optionally, periods between thousands.
double NumeroArquivo(const std::string& texto, const char* nome) {
  std::string s = rtl::Trim(texto);
  std::string limpo;
  bool virgula = false;
  for (char c : s) {
    if (c == '.') continue;
    if (c == ',') {
      if (virgula) throw EArquivoPesagem(std::string(nome) + " inválido: \"" + s + "\"");
      virgula = true;
      limpo += '.';
      continue;
    }
    if (c < '0' || c > '9') throw EArquivoPesagem(std::string(nome) + " inválido: \"" + s + "\"");
    limpo += c;
  }
  if (limpo.empty() || limpo == ".")
    throw EArquivoPesagem(std::string(nome) + " inválido: \"" + s + "\"");
  return std::strtod(limpo.c_str(), nullptr);
}

int Inteiro(const std::string& texto, const char* nome) {
  std::string s = rtl::Trim(texto);
  if (!SoDigitos(s)) throw EArquivoPesagem(std::string(nome) + " inválido: \"" + s + "\"");
  return std::atoi(s.c_str());
}

std::string ZerosEsquerda(const std::string& s, std::size_t tamanho) {
  return s.size() >= tamanho ? s : std::string(tamanho - s.size(), '0') + s;
}

}  // namespace

std::string NomeArquivoPesagem(std::int64_t pedido) {
  return ZerosEsquerda(std::to_string(pedido), 6) + ".EXP";
}

std::string PastaArquivosPesagem() {
  const char* v = std::getenv("ZELTA_PASTA_PESAGEM");
  std::string pasta;
  if (v && *v) {
    pasta = v;
  } else {
    std::error_code ec;
    pasta = std::filesystem::temp_directory_path(ec).string();
    if (ec || pasta.empty()) pasta = "/tmp";
  }
  if (pasta.back() != '/') pasta += '/';
  return pasta;
}

TLinhaPesagem LeLinhaPesagem(const std::string& original) {
  std::string linha = original;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  if (linha.size() < 75)
    throw EArquivoPesagem("linha com " + std::to_string(linha.size()) +
                          " caracteres, são necessários 75");
  TLinhaPesagem l;
  std::string pedido = rtl::Trim(Campo(linha, 1, 6));
  if (!SoDigitos(pedido)) throw EArquivoPesagem("pedido inválido: \"" + pedido + "\"");
  l.Pedido = std::atoll(pedido.c_str());
  l.CodigoProduto = rtl::Trim(Campo(linha, 29, 4));
  if (!SoDigitos(l.CodigoProduto))
    throw EArquivoPesagem("produto inválido: \"" + l.CodigoProduto + "\"");
  const std::string peso = Campo(linha, 39, 8);
  l.Peso = NumeroArquivo(peso, "peso");
  l.PesoEmbalagem = NumeroArquivo(Campo(linha, 48, 7), "peso da embalagem");
  l.Quantidade = NumeroArquivo(Campo(linha, 56, 3), "quantidade");
  const std::string ano = Campo(linha, 63, 4), mes = Campo(linha, 67, 2), dia = Campo(linha, 69, 2);
  try {
    l.DataProducao = rtl::EncodeDateTime(Inteiro(ano, "ano"), Inteiro(mes, "mês"),
                                         Inteiro(dia, "dia"), Inteiro(Campo(linha, 72, 2), "hora"),
                                         Inteiro(Campo(linha, 74, 2), "minuto"), 0, 0);
  } catch (const EArquivoPesagem&) {
    throw;
  } catch (const std::exception&) {
    throw EArquivoPesagem("data de produção inválida: " + ano + "-" + mes + "-" + dia);
  }
  const std::string caixa = Campo(linha, 8, 8);
  if (caixa != "00000000") {
    l.NumeroCaixa = rtl::Trim(caixa) + rtl::Trim(Campo(linha, 17, 3));
  } else {
    // No box number: one made of the product and the weight in grams.
    long long gramas = std::llround(l.Peso * 1000);
    l.NumeroCaixa = "9" + ZerosEsquerda(l.CodigoProduto, 4) +
                    ZerosEsquerda(std::to_string(gramas), 7).substr(0, 6);
  }
  if (!SoDigitos(l.NumeroCaixa) || l.NumeroCaixa.size() > 18)
    throw EArquivoPesagem("número da caixa inválido: \"" + l.NumeroCaixa + "\"");
  l.IdLote = l.NumeroCaixa + "000000000" + l.CodigoProduto + peso.substr(0, 4) + peso.substr(5, 3) +
             "0" + ano.substr(2, 2) + mes + dia;
  return l;
}

namespace {

std::vector<std::int64_t> PedidosAtivos(data::TDatabase& db, std::int64_t romaneio) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND SITUACAO = 'A'\n"
      " ORDER BY SEQUENCIAL_PEDIDO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  std::vector<std::int64_t> v;
  for (; !q.Eof(); q.Next()) v.push_back(q.Fields()[0]->AsInteger());
  return v;
}

// Product and order-item look-ups, each asked once per import.
class Cadastro {
 public:
  explicit Cadastro(data::TDatabase& db) : produto_(&db), item_(&db), lotes_(&db) {
    produto_.SetSQLText(
        "SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO\n"
        " WHERE CODIGO_PRODUTO = :CODIGO OR CODIGO_PRODUTO = :SEM_ZEROS\n"
        " ORDER BY CASE WHEN CODIGO_PRODUTO = :CODIGO THEN 0 ELSE 1 END");
    item_.SetSQLText(
        "SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM ZELTA_VEN.ITEM_PEDIDO\n"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_PRODUTO = :PRODUTO");
    lotes_.SetSQLText(
        "SELECT L.LOTE_BALANCA FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
        " WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM AND L.LOTE_BALANCA IS NOT NULL");
  }
  std::int64_t Produto(const std::string& codigo) {
    auto it = produtos_.find(codigo);
    if (it != produtos_.end()) return it->second;
    std::string semZeros = codigo;
    while (semZeros.size() > 1 && semZeros[0] == '0') semZeros.erase(0, 1);
    produto_.Close();
    produto_.ParamByName("CODIGO")->SetAsString(codigo);
    produto_.ParamByName("SEM_ZEROS")->SetAsString(semZeros);
    produto_.Open();
    std::int64_t p = produto_.IsEmpty() ? 0 : produto_.Fields()[0]->AsInteger();
    produtos_[codigo] = p;
    return p;
  }
  std::int64_t Item(std::int64_t pedido, std::int64_t produto) {
    auto chave = std::make_pair(pedido, produto);
    auto it = itens_.find(chave);
    if (it != itens_.end()) return it->second;
    item_.Close();
    item_.ParamByName("PEDIDO")->SetAsInteger(pedido);
    item_.ParamByName("PRODUTO")->SetAsInteger(produto);
    item_.Open();
    std::int64_t i = item_.Fields()[0]->IsNull() ? 0 : item_.Fields()[0]->AsInteger();
    itens_[chave] = i;
    return i;
  }
  // The batch is new on the item (kept as seen, so the files cannot repeat it either).
  bool LoteNovo(std::int64_t item, const std::string& lote) {
    auto it = lotesPorItem_.find(item);
    if (it == lotesPorItem_.end()) {
      std::set<std::string> existentes;
      lotes_.Close();
      lotes_.ParamByName("ITEM")->SetAsInteger(item);
      lotes_.Open();
      for (; !lotes_.Eof(); lotes_.Next()) existentes.insert(lotes_.Fields()[0]->AsString());
      it = lotesPorItem_.emplace(item, std::move(existentes)).first;
    }
    return it->second.insert(lote).second;
  }

 private:
  data::TQuery produto_, item_, lotes_;
  std::map<std::string, std::int64_t> produtos_;
  std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> itens_;
  std::map<std::int64_t, std::set<std::string>> lotesPorItem_;
};

}  // namespace

std::vector<TLotePesagem> LeArquivosPesagem(data::TDatabase& db, std::int64_t romaneio,
                                            const std::string& pasta) {
  std::vector<std::int64_t> pedidos = PedidosAtivos(db, romaneio);
  // Every file must be there before any is read.
  for (std::int64_t p : pedidos) {
    std::ifstream f(pasta + NomeArquivoPesagem(p));
    if (!f)
      throw EArquivoPesagem("Arquivo: (" + NomeArquivoPesagem(p) +
                            ") para importação não Encontrado!!!");
  }
  Cadastro cadastro(db);
  std::vector<TLotePesagem> lotes;
  for (std::int64_t p : pedidos) {
    const std::string nome = NomeArquivoPesagem(p);
    std::ifstream f(pasta + nome, std::ios::binary);
    std::string texto;
    int n = 0;
    auto erro = [&](const std::string& motivo) {
      return EArquivoPesagem("Arquivo: (" + nome + ") linha " + std::to_string(n) + ": " + motivo +
                             ". Nada foi importado.");
    };
    while (std::getline(f, texto)) {
      ++n;
      if (rtl::Trim(texto).empty()) continue;
      TLotePesagem lote;
      try {
        lote.Linha = LeLinhaPesagem(texto);
      } catch (const EArquivoPesagem& e) {
        throw erro(e.what());
      }
      lote.SequencialProduto = cadastro.Produto(lote.Linha.CodigoProduto);
      if (lote.SequencialProduto == 0)
        throw erro("produto " + lote.Linha.CodigoProduto + " não cadastrado");
      lote.SequencialItemPedido = cadastro.Item(lote.Linha.Pedido, lote.SequencialProduto);
      if (lote.SequencialItemPedido == 0)
        throw erro("o pedido " + std::to_string(lote.Linha.Pedido) + " não tem o produto " +
                   lote.Linha.CodigoProduto);
      if (!cadastro.LoteNovo(lote.SequencialItemPedido, lote.Linha.IdLote))
        throw erro("o lote " + lote.Linha.IdLote + " já foi importado para este item do pedido");
      lotes.push_back(std::move(lote));
    }
  }
  return lotes;
}

int ImportaPesosRomaneio(data::TDatabase& db, std::int64_t romaneio, const std::string& pasta,
                         const std::function<void(const std::string&)>& situacao) {
  auto diz = [&](const std::string& s) {
    if (situacao) situacao(s);
  };
  diz("Buscando arquivos...");
  std::vector<TLotePesagem> lotes;
  try {
    lotes = LeArquivosPesagem(db, romaneio, pasta);
  } catch (...) {
    diz("Erro na Busca de Arquivos...");
    throw;
  }
  diz("Importando dados do arquivo...");
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    data::TQuery ins(&db);
    ins.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,\n"
        " LOTE_BALANCA, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
        " DATA_MOVIMENTACAO, PESO_EMBALAGEM)\n"
        "VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :ITEM, :LOTE, :PESO, :CAIXA, :PRODUCAO,\n"
        " :PRODUTO, :QUANTIDADE, :MOVIMENTACAO, :EMBALAGEM)");
    const rtl::TDateTime agora = rtl::Now();
    std::set<std::int64_t> pedidos;
    for (const TLotePesagem& l : lotes) {
      ins.ParamByName("ITEM")->SetAsInteger(l.SequencialItemPedido);
      ins.ParamByName("LOTE")->SetAsString(l.Linha.IdLote);
      ins.ParamByName("PESO")->SetAsFloat(l.Linha.Peso);
      ins.ParamByName("CAIXA")->SetAsInteger(std::atoll(l.Linha.NumeroCaixa.c_str()));
      ins.ParamByName("PRODUCAO")->SetAsDateTime(l.Linha.DataProducao);
      ins.ParamByName("PRODUTO")->SetAsInteger(l.SequencialProduto);
      ins.ParamByName("QUANTIDADE")->SetAsFloat(l.Linha.Quantidade);
      ins.ParamByName("MOVIMENTACAO")->SetAsDateTime(agora);
      ins.ParamByName("EMBALAGEM")->SetAsFloat(l.Linha.PesoEmbalagem);
      ins.ExecSQL();
      pedidos.insert(l.Linha.Pedido);
    }
    diz("Atualizando dados nos pedidos...");
    // Every item of an imported order is shipped and brought up to date from its batches.
    data::TQuery itens(&db);
    itens.SetSQLText(
        "SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO\n"
        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    data::TQuery expede(&db);
    expede.SetSQLText(
        "UPDATE ZELTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM");
    data::TStoredProc atualiza(&db);
    atualiza.SetStoredProcName("ZELTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO");
    atualiza.Params().CreateParam(data::ftFloat, "P_SEQUENCIAL_ITEM_PEDIDO", data::ptInput);
    for (std::int64_t pedido : pedidos) {
      itens.Close();
      itens.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
      itens.Open();
      for (; !itens.Eof(); itens.Next()) {
        std::int64_t item = itens.Fields()[0]->AsInteger();
        expede.ParamByName("ITEM")->SetAsInteger(item);
        expede.ExecSQL();
        atualiza.ParamByName("P_SEQUENCIAL_ITEM_PEDIDO")->SetAsInteger(item);
        atualiza.ExecProc();
      }
    }
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    diz("");
    throw;
  }
  diz("");
  return static_cast<int>(lotes.size());
}
