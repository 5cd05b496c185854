#include "billing/detail/RemessaArmazenagem.h"

#include <charconv>
#include <map>

#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

TCampoLinha* CampoPorNome(TLinhaRemessa& l, const std::string& nome) {
  if (nome == "SEQUENCIAL_PEDIDO") return &l.SequencialPedido;
  if (nome == "CODIGO_PRODUTO") return &l.CodigoProduto;
  if (nome == "QUANTIDADE") return &l.Quantidade;
  if (nome == "PESO") return &l.Peso;
  if (nome == "CODIGO_BARRA") return &l.CodigoBarra;
  if (nome == "UNIDADE") return &l.Unidade;
  if (nome == "CARGA") return &l.Carga;
  if (nome == "LINHA_ENTREGA") return &l.LinhaEntrega;
  return nullptr;
}

// A number the import must have: a text that is none stops it.
double Converte(const TCampoLinha& campo, const char* nome, int linha) {
  double v = 0;
  if (!NumeroArquivo(campo.Texto, v))
    throw rtl::Exception("Arquivo de retorno, linha " + std::to_string(linha) + ": \"" +
                         campo.Texto + "\" não é um número válido para " + nome + ".");
  return v;
}

// Plain decimal text of a product code read as a number ("045" is 45).
std::string TextoCodigo(double v) {
  std::string s = rtl::FormatFloat("0.##########", v);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

rtl::Variant Texto(const TCampoLinha& c) {
  return c.Tem ? rtl::Variant(c.Texto) : rtl::Variant();
}

}  // namespace

bool NumeroArquivo(const std::string& texto, double& valor) {
  if (texto.empty()) return false;
  const char* inicio = texto.data();
  const char* fim = inicio + texto.size();
  if (*inicio == '+') ++inicio;
  double v = 0;
  auto [p, erro] = std::from_chars(inicio, fim, v);
  if (erro != std::errc() || p != fim) return false;
  valor = v;
  return true;
}

TLinhaRemessa CortaLinhaRemessa(const std::vector<TCampoLayoutRemessa>& layout, std::string_view linha) {
  TLinhaRemessa r;
  std::map<const TCampoLinha*, int> posicao;  // of the field that counts so far
  for (const TCampoLayoutRemessa& c : layout) {
    TCampoLinha* campo = CampoPorNome(r, c.Nome);
    if (!campo) continue;
    if (campo->Tem && posicao[campo] <= c.PosicaoInicial) continue;
    campo->Tem = true;
    campo->Texto.clear();
    posicao[campo] = c.PosicaoInicial;
    const std::size_t inicio = c.PosicaoInicial > 0 ? std::size_t(c.PosicaoInicial - 1) : 0;
    if (inicio < linha.size() && c.Tamanho > 0)
      campo->Texto = rtl::Trim(std::string(linha.substr(inicio, std::size_t(c.Tamanho))));
  }
  return r;
}

std::vector<TCampoLayoutRemessa> LayoutRetornoArmazenagem(data::TDatabase& db,
                                                   const rtl::Variant& armazem) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT C.NOME, C.POSICAO_INICIAL, C.TAMANHO\n"
      "  FROM ZELTA_VEN.ARMAZEM_EXPORTACAO A\n"
      "  JOIN ZELTA_VEN.LAYOUT_IMP_REGISTRO R ON R.ID_LAYOUT_IMP = A.ID_LAYOUT_INTEGRACAO_RET_FAT\n"
      "  JOIN ZELTA_VEN.LAYOUT_IMP_CAMPO C ON C.ID_LAYOUT_IMP_REGISTRO = R.ID_LAYOUT_IMP_REGISTRO\n"
      " WHERE A.ID_ARMAZEM_EXPORTACAO = :ARMAZEM\n"
      " ORDER BY C.POSICAO_INICIAL, C.ID_LAYOUT_IMP_CAMPO");
  q.ParamByName("ARMAZEM")->SetValue(armazem);
  q.Open();
  std::vector<TCampoLayoutRemessa> r;
  for (; !q.Eof(); q.Next())
    r.push_back({rtl::Trim(q.Fields()[0]->AsString()),
                 static_cast<int>(q.Fields()[1]->AsInteger()),
                 static_cast<int>(q.Fields()[2]->AsInteger())});
  return r;
}

TSituacaoRemessa SituacaoRemessa(data::TDatabase& db, std::int64_t romaneio) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT CASE WHEN R.ARQUIVO_IMPORTADO IS NULL THEN 0 ELSE 1 END IMPORTADO,\n"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA D\n"
      "         WHERE D.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) INCONSISTENCIAS,\n"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA D\n"
      "         WHERE D.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND D.TIPO = 'O')\n"
      "         OBRIGATORIAS\n"
      "  FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  TSituacaoRemessa s;
  if (q.IsEmpty()) return s;
  s.Importado = q.Fields()[0]->AsInteger() == 1;
  if (s.Importado) {
    s.Inconsistencias = q.Fields()[1]->AsInteger();
    s.Obrigatorias = q.Fields()[2]->AsInteger();
  }
  return s;
}

namespace {

void Importa(data::TDatabase& db, std::int64_t romaneio, const std::vector<TCampoLayoutRemessa>& layout,
             const rtl::Bytes& arquivo) {
  data::TQuery q(&db);
  // Lines of an earlier import left in the work table do not belong to this one.
  q.SetSQLText("DELETE FROM ZELTA_VEN.TEMP_REMESSA_ARMAZENAGEM");
  q.ExecSQL();
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = :ARQUIVO"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  // An empty file is stored as nothing, as the host database keeps an empty binary.
  if (arquivo.empty())
    q.ParamByName("ARQUIVO")->SetValue(rtl::Variant());
  else
    q.ParamByName("ARQUIVO")->SetAsBlob(arquivo);
  q.ParamByName("ROMANEIO")->SetAsInteger(romaneio);
  q.ExecSQL();

  data::TStoredProc valida(&db);
  valida.SetStoredProcName("ZELTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA");
  for (const char* p : {"P_SEQUENCIAL_ROMANEIO", "P_SEQUENCIAL_PEDIDO", "P_QUANTIDADE_CARACTERES",
                        "P_QUANTIDADE", "P_PESO", "P_LINHA", "P_QUANTIDADE_EXPEDIDO",
                        "P_QUANTIDADE_PESO", "P_QUANTIDADE_NOTA", "P_PESO_NOTA",
                        "P_VALIDA_TOTAIS", "P_VALIDA_TOTAL_GERAL"})
    valida.Params().CreateParam(data::ftFloat, p);
  for (const char* p : {"P_CODIGO_PRODUTO", "P_CODIGO_BARRAS"})
    valida.Params().CreateParam(data::ftString, p);
  auto parametro = [&valida](const char* nome, const rtl::Variant& v) {
    valida.ParamByName(nome)->SetValue(v);
  };
  parametro("P_SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(romaneio)));

  data::TQuery insere(&db);
  insere.SetSQLText(
      "INSERT INTO ZELTA_VEN.TEMP_REMESSA_ARMAZENAGEM (CODIGO_PRODUTO, QUANTIDADE, UNIDADE, PESO,\n"
      " CODIGO_BARRAS, CARGA, SEQUENCIAL_PEDIDO, LINHA_ENTREGA) VALUES (:CODIGO_PRODUTO,\n"
      " :QUANTIDADE, :UNIDADE, :PESO, :CODIGO_BARRAS, :CARGA, :SEQUENCIAL_PEDIDO, :LINHA_ENTREGA)");
  insere.ParamByName("QUANTIDADE")->SetDataType(data::ftFloat);
  insere.ParamByName("PESO")->SetDataType(data::ftFloat);

  const std::string texto(arquivo.begin(), arquivo.end());
  std::size_t inicio = 0;
  int numero = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string_view linha(texto.data() + inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    inicio = fim + 1;
    ++numero;
    const TLinhaRemessa l = CortaLinhaRemessa(layout, linha);
    rtl::Variant pedido, codigo, peso;
    if (l.SequencialPedido.Tem)
      pedido = rtl::Variant(Converte(l.SequencialPedido, "o pedido", numero));
    if (l.CodigoProduto.Tem)
      codigo = rtl::Variant(TextoCodigo(Converte(l.CodigoProduto, "o produto", numero)));
    double quantidade = 1;
    if (l.Quantidade.Tem && !NumeroArquivo(l.Quantidade.Texto, quantidade)) quantidade = 0;
    if (l.Peso.Tem) {
      double p = 0;
      peso = rtl::Variant(NumeroArquivo(l.Peso.Texto, p) ? p : 0.0);
    }
    parametro("P_SEQUENCIAL_PEDIDO", pedido);
    parametro("P_QUANTIDADE_CARACTERES", rtl::Variant(static_cast<long long>(linha.size())));
    parametro("P_CODIGO_PRODUTO", codigo);
    parametro("P_QUANTIDADE", rtl::Variant(quantidade));
    parametro("P_PESO", peso);
    parametro("P_CODIGO_BARRAS", Texto(l.CodigoBarra));
    parametro("P_LINHA", rtl::Variant(static_cast<long long>(numero)));
    for (const char* p : {"P_QUANTIDADE_EXPEDIDO", "P_QUANTIDADE_PESO", "P_QUANTIDADE_NOTA",
                          "P_PESO_NOTA", "P_VALIDA_TOTAIS", "P_VALIDA_TOTAL_GERAL"})
      parametro(p, rtl::Variant(0LL));
    valida.ExecProc();
    insere.ParamByName("CODIGO_PRODUTO")->SetValue(codigo);
    insere.ParamByName("QUANTIDADE")->SetAsFloat(quantidade);
    insere.ParamByName("UNIDADE")->SetValue(Texto(l.Unidade));
    insere.ParamByName("PESO")->SetValue(peso);
    insere.ParamByName("CODIGO_BARRAS")->SetValue(Texto(l.CodigoBarra));
    insere.ParamByName("CARGA")->SetValue(Texto(l.Carga));
    insere.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Texto(l.SequencialPedido));
    insere.ParamByName("LINHA_ENTREGA")->SetValue(Texto(l.LinhaEntrega));
    insere.ExecSQL();
  }

  // Then every order and product, with the product's totals over all orders.
  struct Grupo {
    rtl::Variant codigo, pedido;
    double quantidade, peso;
  };
  std::vector<Grupo> grupos;
  std::map<std::string, std::pair<double, double>> totais;
  q.SetSQLText(
      "SELECT CODIGO_PRODUTO, SEQUENCIAL_PEDIDO, SUM(NVL(QUANTIDADE, 0)) QUANTIDADE,\n"
      "       SUM(NVL(PESO, 0)) PESO\n"
      "  FROM ZELTA_VEN.TEMP_REMESSA_ARMAZENAGEM\n"
      " GROUP BY CODIGO_PRODUTO, SEQUENCIAL_PEDIDO\n"
      " ORDER BY CODIGO_PRODUTO, SEQUENCIAL_PEDIDO");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    Grupo g{q.Fields()[0]->Value(), q.Fields()[1]->Value(), q.Fields()[2]->AsFloat(),
            q.Fields()[3]->AsFloat()};
    auto& t = totais[g.codigo.IsNull() ? std::string() : g.codigo.AsString()];
    t.first += g.quantidade;
    t.second += g.peso;
    grupos.push_back(g);
  }
  q.Close();
  for (std::size_t i = 0; i < grupos.size(); ++i) {
    const Grupo& g = grupos[i];
    const auto& t = totais[g.codigo.IsNull() ? std::string() : g.codigo.AsString()];
    double pedido = 0;
    parametro("P_SEQUENCIAL_PEDIDO",
              !g.pedido.IsNull() && NumeroArquivo(g.pedido.AsString(), pedido)
                  ? rtl::Variant(pedido)
                  : rtl::Variant());
    parametro("P_QUANTIDADE_CARACTERES", rtl::Variant(0LL));
    parametro("P_CODIGO_PRODUTO", g.codigo);
    parametro("P_QUANTIDADE", rtl::Variant(0LL));
    parametro("P_PESO", rtl::Variant(0LL));
    parametro("P_CODIGO_BARRAS", rtl::Variant(std::string(" ")));
    parametro("P_LINHA", rtl::Variant(0LL));
    parametro("P_QUANTIDADE_EXPEDIDO", rtl::Variant(g.quantidade));
    parametro("P_QUANTIDADE_PESO", rtl::Variant(g.peso));
    parametro("P_QUANTIDADE_NOTA", rtl::Variant(t.first));
    parametro("P_PESO_NOTA", rtl::Variant(t.second));
    parametro("P_VALIDA_TOTAIS", rtl::Variant(1LL));
    parametro("P_VALIDA_TOTAL_GERAL", rtl::Variant(i + 1 == grupos.size() ? 1LL : 0LL));
    valida.ExecProc();
  }

  if (SituacaoRemessa(db, romaneio).Obrigatorias > 0) return;
  data::TStoredProc aplica(&db);
  aplica.SetStoredProcName("ZELTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA");
  aplica.Params().CreateParam(data::ftFloat, "P_SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  aplica.ExecProc();
}

}  // namespace

TSituacaoRemessa ImportaRemessaArmazenagem(data::TDatabase& db, std::int64_t romaneio,
                                           const std::vector<TCampoLayoutRemessa>& layout,
                                           const rtl::Bytes& arquivo) {
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    Importa(db, romaneio, layout, arquivo);
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  return SituacaoRemessa(db, romaneio);
}

TSituacaoRemessa DesfazImportacaoRemessa(data::TDatabase& db, std::int64_t romaneio) {
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    data::TStoredProc desfaz(&db);
    desfaz.SetStoredProcName("ZELTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA");
    desfaz.Params().CreateParam(data::ftFloat, "P_SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    desfaz.ExecProc();
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  return SituacaoRemessa(db, romaneio);
}
