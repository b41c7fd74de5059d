// Placeholder translation unit so the game library links before its classes exist.
namespace gullible {
const char* gameName() {
    return "Gullible";
}
}  // namespace gullible
