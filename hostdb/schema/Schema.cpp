#include "hostdb/schema/Schema.h"

#include <cctype>
#include <map>
#include <set>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// Remembers which objects exist, so that a database made by an older build
// receives only what was added since.
constexpr const char* kCatalog =
    "CREATE TABLE ZELTA.HOSTDB_OBJETO (\n"
    "  NOME VARCHAR2(100) PRIMARY KEY,\n"
    "  DATA_CRIACAO DATE)";

std::set<std::string> CreatedObjects(data::TDatabase& db) {
  std::set<std::string> names;
  // A new file with a master attached would read the master's catalogue as its own.
  if (!db.OwnsTable("ZELTA.HOSTDB_OBJETO")) {
    db.Execute(kCatalog);
    return names;
  }
  data::TQuery q(&db);
  q.SetSQLText("SELECT NOME FROM ZELTA.HOSTDB_OBJETO");
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) names.insert(q.FieldByName("NOME")->AsString());
  return names;
}

bool StartsWithWord(const std::string& text, const char* word) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  for (const char* w = word; *w; ++w, ++i)
    if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != *w) return false;
  return i == text.size() || !std::isalnum(static_cast<unsigned char>(text[i]));
}

bool IsTableConstraint(const std::string& item) {
  for (const char* w : {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"})
    if (StartsWithWord(item, w)) return true;
  return false;
}

// Adds column definitions to a CREATE TABLE statement: after its last column,
// before any table constraint. Returns false when the statement is not of the
// plain "CREATE TABLE name (...)" shape.
bool AddColumnsToCreate(std::string& ddl, const std::vector<std::string>& columns) {
  size_t open = ddl.find('(');
  if (open == std::string::npos) return false;
  std::vector<std::string> items;
  std::string current;
  int depth = 0;
  bool quoted = false;
  size_t close = std::string::npos;
  for (size_t i = open + 1; i < ddl.size() && close == std::string::npos; ++i) {
    char c = ddl[i];
    if (quoted) {
      if (c == '\'') quoted = false;
    } else if (c == '\'') {
      quoted = true;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) {
        close = i;
        continue;
      }
      --depth;
    } else if (c == ',' && depth == 0) {
      items.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  if (close == std::string::npos) return false;
  items.push_back(current);
  size_t at = items.size();
  while (at > 0 && IsTableConstraint(items[at - 1])) --at;
  for (const std::string& column : columns) items.insert(items.begin() + at++, "\n  " + column);
  std::string body;
  for (const std::string& item : items) body += (body.empty() ? "" : ",") + item;
  ddl = ddl.substr(0, open + 1) + body + ddl.substr(close);
  return true;
}

// "ALTER TABLE <table> ADD <column definition>": the table and the definition.
bool ColumnAddition(std::string_view ddl, std::string& table, std::string& column) {
  static const std::string kAlter = "ALTER TABLE ";
  if (!ddl.starts_with(kAlter)) return false;
  size_t end = ddl.find(' ', kAlter.size());
  if (end == std::string_view::npos || ddl.substr(end, 5) != " ADD ") return false;
  table = std::string(ddl.substr(kAlter.size(), end - kAlter.size()));
  column = std::string(ddl.substr(end + 5));
  return !column.empty() && column.front() != '(' && !IsTableConstraint(column);
}

// "ALTER TABLE <table> RENAME COLUMN <old> TO <new>": the table.
bool ColumnRename(std::string_view ddl, std::string& table) {
  static const std::string kAlter = "ALTER TABLE ";
  if (!ddl.starts_with(kAlter)) return false;
  size_t end = ddl.find(' ', kAlter.size());
  if (end == std::string_view::npos || ddl.substr(end, 15) != " RENAME COLUMN ") return false;
  table = std::string(ddl.substr(kAlter.size(), end - kAlter.size()));
  return true;
}

constexpr std::string_view kCreateSessionTable = "CREATE GLOBAL TEMPORARY TABLE ";

// Marks, beside a session table's name, that it was made one: an older build
// made some as ordinary tables, shared by every session.
std::string SessionMark(const std::string& name) {
  return name + "#SESSAO";
}

struct PendingObject {
  std::string name;
  std::string ddl;
  std::vector<std::string> addedColumns;
  bool mergedIntoCreate = false;
  bool renamedInCreate = false;  // a rename whose new name the CREATE of this run already has
  bool session = false;  // a session table
  bool remade = false;   // an ordinary table of an older build, dropped and made a session table
};

// What a run must create, in order. A column added later to a table that this
// same run creates goes into the table's CREATE statement: every ALTER TABLE
// makes the embedded engine read its whole schema again, which made a fresh
// database take seconds. A column renamed since an older build made its table
// already has its new name in a CREATE of this run.
std::vector<PendingObject> PendingObjects(const std::set<std::string>& existing) {
  std::vector<PendingObject> pending;
  std::map<std::string, size_t> createdHere;
  for (const auto& o : AllSchemaObjects()) {
    std::string name(o.name);
    std::string table, column;
    bool addition = ColumnAddition(o.ddl, table, column);
    bool session = o.ddl.starts_with(kCreateSessionTable);
    bool remade = session && existing.count(name) && !existing.count(SessionMark(name));
    if (existing.count(name) && !remade) {
      // The columns a table of an older build had go into its new statement.
      auto it = createdHere.find(table);
      if (addition && it != createdHere.end() && pending[it->second].remade)
        pending[it->second].addedColumns.push_back(column);
      continue;
    }
    PendingObject p{name, std::string(o.ddl), {}, false, false, session, remade};
    if (o.ddl.starts_with("CREATE TABLE ") || session) {
      createdHere[name] = pending.size();
    } else if (ColumnRename(o.ddl, table)) {
      p.renamedInCreate = createdHere.count(table) > 0;
    } else if (addition) {
      auto it = createdHere.find(table);
      if (it != createdHere.end()) {
        pending[it->second].addedColumns.push_back(column);
        p.mergedIntoCreate = true;
      }
    }
    pending.push_back(std::move(p));
  }
  for (PendingObject& p : pending) {
    if (p.addedColumns.empty()) continue;
    if (AddColumnsToCreate(p.ddl, p.addedColumns)) continue;
    // An unusual CREATE keeps its later ALTERs.
    for (PendingObject& q : pending)
      if (q.mergedIntoCreate && q.name.starts_with(p.name + ".")) q.mergedIntoCreate = false;
  }
  return pending;
}

}  // namespace

std::vector<SchemaObject> AllSchemaObjects() {
  std::vector<SchemaObject> all;
  for (auto part :
       {SchemaZELTA(), SchemaZELTA_FIS(), SchemaZELTA_RH(), SchemaZELTA_VEN(), SchemaZELTA_FIN(),
        SchemaZELTA_MAT(), SchemaZELTA_NFE(), SchemaZELTA_PEC(), SchemaZELTA_COOP(),
        SchemaZELTA_PCP(), SchemaZELTA_FRO(), SchemaZELTA_PDV(), SchemaDetalheRomaneio(),
        SchemaZELTA_NFE_Registros(), SchemaBoletos(), SchemaDistribuicao(), SchemaReceituario(),
        SchemaTransferenciaCaixas(), SchemaMonitoramento(), SchemaCTe(), SchemaNFSe(),
        SchemaReceber(), SchemaPagar(), SchemaCancelamento(), SchemaCartaFrete(),
        SchemaNotaImpressa(), SchemaInstrucoes(), SchemaDetalheReceber(), SchemaSaidasEdoc(),
        SchemaHistoricoReceber(), SchemaPagarDetalhe(), SchemaFretesCTRC(), SchemaPedidos(),
        SchemaNotaAvulsa(), SchemaMDFe(), SchemaBancos(), SchemaSeguimentoViagem(),
        SchemaNFeTexto(), SchemaConsultaCadastro(), SchemaModalidadePagamento(),
        SchemaModeloDocumento(), SchemaDevolucao(), SchemaDevolucaoPedido(),
        SchemaDevolucaoRunegat(), SchemaNFCe(), SchemaLeitorCodBar(), SchemaRecebimentoTitulo(),
        SchemaPedidoCabecalhoCredito(), SchemaPedidoCabecalhoComercial(), SchemaPDVModos(),
        SchemaSAT(), SchemaConversaoRecebimento(), SchemaRecebimentoBanco(),
        SchemaPedidoCabecalhoPainel(), SchemaPedidoCabecalhoTabela(), SchemaRecebimentoCheque(),
        SchemaItemPreco(), SchemaItemEstoque(), SchemaItemReserva(), SchemaItemJanela(),
        SchemaItemPedidoLista(), SchemaGravacaoItem(), SchemaTitulosNotaEntrada(),
        SchemaCorteItem(), SchemaLiberacaoPreco(), SchemaLiberacaoPlanilha(),
        SchemaDistribuicaoRede(), SchemaCancelamentoPedido(), SchemaCartaoCheckout(),
        SchemaFechamentoPedido(), SchemaPlataformaFrete(), SchemaNotaEntrada(),
        SchemaNotaEntradaCabecalho(), SchemaRegraImpostoEntrada(), SchemaItemEntrada(),
        SchemaCustoItemEntrada(), SchemaSituacaoItemEntrada(), SchemaTributacaoEntrada(),
        SchemaCompensacaoContrato(), SchemaJanelaItemEntrada(), SchemaMaterialItemEntrada(),
        SchemaImpostosItemEntrada(), SchemaOrdensCompraNota(), SchemaDocumentosFreteEntrada(),
        SchemaFechamentoNotaEntrada(), SchemaConferenciaNotaEntrada(),
        // equipment history and the inbound item's distribution
        SchemaHistoricoBem(),
        // The inbound note's accounting.
        SchemaContabilNotaEntrada(),
        // The XML import's item rules and look-ups.
        SchemaRegrasImportacaoXml(),
        // XML import window
        SchemaImportacaoXml(),
        // The trip expenses an inbound item takes over.
        SchemaDespesaViagemItem(),
        // What the order list looks its orders up by.
        SchemaIndicesListaPedidos(),
        // The lots of an inbound item.
        SchemaLoteValidadeItem(),
        // The social-security retention of an inbound service item.
        SchemaPrevidenciaItem(),
        // The receivables list's indexes.
        SchemaIndicesListaReceber(),
        // The reception grid's components.
        SchemaComponentesRecepcao(),
        // The XML import's mapping by entry category.
        SchemaMapeamentoImportacaoXml(),
        // The XML import's links.
        SchemaVinculosImportacaoXml(),
        // The XML import's financial distribution.
        SchemaDistribuicaoImportacaoXml(),
        // The fixed assets and CIAP instalments of an inbound item.
        SchemaBemItemEntrada(),
        // The XML import's booking of the items.
        SchemaItensGravacaoImportacaoXml(),
        // The XML import's divergence report.
        SchemaServicosImportacaoXml(),
        // The XML import's closing.
        SchemaFechamentoImportacaoXml(),
        // The booking of an imported document: the note header's own columns.
        SchemaGravacaoImportacaoXml(),
        // The documents addressed to a company and the complementary CT-e.
        SchemaDestinadosNotaEntrada(),
        // The addressed documents' list: its indexes.
        SchemaManifestacaoDestinados(),
        // A note generated from an addressed document: the row taken by one clerk.
        SchemaGeracaoNotaEntrada(),
        // The look-ups of the growing tables by a column other than their key.
        SchemaIndicesConsultas()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

int CreateSchema(data::TDatabase& db) {
  bool own = !db.InTransaction();
  if (own) db.StartTransaction();
  int created = 0;
  try {
    auto record = [&db](const std::string& name) {
      Exec(db,
           "INSERT INTO ZELTA.HOSTDB_OBJETO (NOME, DATA_CRIACAO) SELECT :NOME, SYSDATE FROM DUAL"
           " WHERE NOT EXISTS (SELECT 1 FROM ZELTA.HOSTDB_OBJETO WHERE NOME = :NOME)",
           {{"NOME", name}});
    };
    for (const PendingObject& o : PendingObjects(CreatedObjects(db))) {
      // What the shared table held were other sessions' rows.
      if (o.remade) db.Execute("DROP TABLE " + o.name);
      if (!o.mergedIntoCreate && !o.renamedInCreate) db.Execute(o.ddl);
      record(o.name);
      if (o.session) record(SessionMark(o.name));
      ++created;
    }
    // The functions the lists call on every row, beside the tables they read (the server's).
    CreateServerStandIns(db);
    if (own) db.Commit();
  } catch (...) {
    if (own) db.Rollback();
    throw;
  }
  return created;
}

}  // namespace hostdb
